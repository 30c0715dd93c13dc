#include "state/lan_packets.h"

namespace {
// Every event slot starts free, so that no stale slot sounds before the first LAN game frees them all.
HostPacket FreshHostPacket() {
    HostPacket packet = {};
    for (NetEvent& e : packet.events) e.kind = NetEventKind::Free;
    return packet;
}
}  // namespace

HostPacket g_hostPacket = FreshHostPacket();
ClientPacket g_clientPacket = {};
uint8_t g_hostSentThisFrame = 0;
int32_t g_acceptedClientId = -1;

NetEvent* FirstFreeNetEvent() {
    for (NetEvent& e : g_hostPacket.events)
        if (e.kind == NetEventKind::Free) return &e;
    return nullptr;
}

void PostNetEvent(int32_t kind, const Vector3& position) {
    NetEvent* e = FirstFreeNetEvent();
    if (!e) return;
    e->kind = kind;
    e->position = position;
    e->handled = 0;
}

void FreeNetEvents() {
    for (NetEvent& e : g_hostPacket.events) e.kind = NetEventKind::Free;
}
