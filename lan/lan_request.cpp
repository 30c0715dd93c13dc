#include "lan/lan_request.h"

#include "lan/lan_client.h"
#include "lan/lan_socket.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"

float g_lanRequestTimer = -1.0f;

void RunLanRequestCountdown() {
    if (g_lanRequestTimer < 0) return;
    UpdateLanClient(kLanPort);
    if (g_clientPacket.state == ClientState::InGame) {
        g_lanRequestTimer = -1.0f;
        return;
    }
    g_lanRequestTimer -= 0.01f * g_frameTime;
    if (g_lanRequestTimer < 0) StopLan();
}

void CancelLanRequest() {
    if (g_lanRequestTimer < 0) return;
    g_lanRequestTimer = -1.0f;
    StopLan();
}
