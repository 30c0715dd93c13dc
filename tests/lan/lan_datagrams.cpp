// Hostile datagrams for the LAN end-to-end test, sent from a raw socket under a forged sender, so that
// they pass a game's check of where its peer's datagrams come from and reach its packet reader:
// every length from 0 to 1500 bytes (all but the packet's own), then packets of the exact length with
// one bad field each (not-a-number floats, values just past what a game sends, indices far out of range,
// states and ids that do not exist).
//   lan_datagrams host|client FROM_IP FROM_PORT TO_IP TO_PORT
// "host" sends what a host would send (to a client), "client" what a client would send (to a host).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/udp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "tests/support/lan_samples.h"

namespace {
int s_raw = -1;
sockaddr_in s_from, s_to;
int s_sent = 0;

void Send(const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> packet(sizeof(iphdr) + sizeof(udphdr) + payload.size());
    iphdr* ip = reinterpret_cast<iphdr*>(packet.data());
    ip->version = 4;
    ip->ihl = 5;
    ip->ttl = 8;
    ip->protocol = IPPROTO_UDP;
    ip->saddr = s_from.sin_addr.s_addr;
    ip->daddr = s_to.sin_addr.s_addr;
    ip->tot_len = htons(uint16_t(packet.size()));  // the kernel fills in the checksum and the id
    udphdr* udp = reinterpret_cast<udphdr*>(packet.data() + sizeof(iphdr));
    udp->source = s_from.sin_port;
    udp->dest = s_to.sin_port;
    udp->len = htons(uint16_t(sizeof(udphdr) + payload.size()));
    udp->check = 0;  // none, which IPv4 allows
    std::memcpy(packet.data() + sizeof(iphdr) + sizeof(udphdr), payload.data(), payload.size());
    if (sendto(s_raw, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&s_to), sizeof s_to) ==
        ssize_t(packet.size()))
        ++s_sent;
    usleep(1000);  // paced, so that the game's receive queue never overflows
}

bool Address(const char* ip, const char* port, sockaddr_in* out) {
    std::memset(out, 0, sizeof *out);
    out->sin_family = AF_INET;
    out->sin_port = htons(uint16_t(std::atoi(port)));
    return inet_pton(AF_INET, ip, &out->sin_addr) == 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 || !Address(argv[2], argv[3], &s_from) || !Address(argv[4], argv[5], &s_to)) {
        std::fprintf(stderr, "usage: lan_datagrams host|client FROM_IP FROM_PORT TO_IP TO_PORT\n");
        return 2;
    }
    const bool asHost = std::strcmp(argv[1], "host") == 0;
    s_raw = socket(AF_INET, SOCK_RAW, IPPROTO_RAW);
    if (s_raw < 0) {
        std::perror("raw socket");
        return 1;
    }
    const std::vector<uint8_t> sample = asHost ? SampleHostBytes() : SampleClientBytes();
    for (const auto& cut : AtEveryOtherLength(sample, 0x33)) Send(cut);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<std::vector<uint8_t>> bad;
    auto word = [&](size_t at, uint32_t v) {
        std::vector<uint8_t> b = sample;
        PutU32(b, at, v);
        bad.push_back(b);
    };
    auto real = [&](size_t at, float v) {
        std::vector<uint8_t> b = sample;
        PutF32(b, at, v);
        bad.push_back(b);
    };
    if (asHost) {
        for (uint32_t state : {0u, 2u, 399u, 0xffffffffu}) word(0, state);
        for (uint32_t id : {0u, 999u, 0x7fffffffu}) word(876, id);
        for (uint32_t map : {0u, 21u, 0xfffffff0u}) word(880, map);
        for (size_t at : {4u + 148, 4u + 152, 240u + 148, 240u + 152}) word(at, 1000000);
        for (size_t at : {4u + 220, 240u + 224, 4u + 216}) word(at, 77);
        for (size_t slot : {0u, 7u, 19u}) word(892 + 24 * slot, 0x40000000u);
        for (size_t at : {4u, 4u + 16, 4u + 32, 240u + 20, 240u + 228, 668u, 672u, 892u + 4, 892u + 24 * 19 + 16})
            real(at, nan);
        for (size_t at : {4u + 4, 240u + 96}) real(at, inf);
        real(4 + 24, 3.0e38f);
        // Just past what a host sends.
        real(4 + 16, 100001);
        real(240 + 96, -1000.5f);
        real(4 + 12, 1.102f);
        real(892 + 4, 100001);
    } else {
        for (uint32_t state : {0u, 2u, 300u, 0xffffffffu}) word(0, state);
        for (uint32_t id : {0u, 999u, 0x80000000u}) word(404, id);
        for (size_t key = 0; key < 8; ++key) word(204 + 4 * key, key % 2 ? 0u : 0x10000u);
        for (size_t at : {4u, 8u, 12u, 16u, 196u, 200u}) real(at, nan);
        real(4, inf);
        real(16, -3.0e38f);
        // Just past what a client sends: a pitch beyond the mouse look's, a view far off.
        real(16, 1.102f);
        real(4, 1.0e9f);
    }
    for (const auto& b : bad) Send(b);
    std::printf("sent %d hostile datagrams\n", s_sent);
    close(s_raw);
    return s_sent == int(1500 + bad.size()) ? 0 : 1;
}
