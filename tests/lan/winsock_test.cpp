// The Winsock stand-ins on POSIX sockets: the version granted, the calls and options there are, and a
// datagram longer than the buffer.
#include <gtest/gtest.h>

#include <vector>

#include "lan/lan_socket.h"
#include "platform/win32.h"
#include "tests/support/lan_loopback.h"
#include "tests/support/udp_peer.h"

TEST(Winsock, GrantsVersionTwoAndRefusesWhatItDoesNotOffer) {
    WSADATA data;
    EXPECT_EQ(WSAStartup(MAKEWORD(2, 0), &data), 0);
    EXPECT_EQ(data.wVersion, MAKEWORD(2, 0));
    EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
    EXPECT_EQ(data.wVersion, MAKEWORD(2, 0));
    EXPECT_NE(WSAStartup(MAKEWORD(1, 1), &data), 0);
    EXPECT_EQ(WSACleanup(), 0);

    EXPECT_EQ(socket(AF_INET, SOCK_DGRAM + 1, 0), INVALID_SOCKET);
    EXPECT_EQ(socket(AF_INET + 21, SOCK_DGRAM, 0), INVALID_SOCKET);
    const SOCKET s = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_NE(s, INVALID_SOCKET);
    const int on = 1;
    EXPECT_EQ(setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on), 0);
    EXPECT_EQ(setsockopt(s, SOL_SOCKET, SO_BROADCAST + 1, reinterpret_cast<const char*>(&on), sizeof on),
              SOCKET_ERROR);
    u_long yes = 1;
    EXPECT_EQ(ioctlsocket(s, FIONBIO, &yes), 0);
    EXPECT_EQ(ioctlsocket(s, FIONBIO + 1, &yes), SOCKET_ERROR);
    char name[256];
    EXPECT_EQ(gethostname(name, sizeof name), 0);
    // Non-blocking and nothing pending: an error at once.
    char buffer[16];
    SOCKADDR_IN from;
    int fromLength = sizeof from;
    EXPECT_EQ(recvfrom(s, buffer, sizeof buffer, 0, reinterpret_cast<SOCKADDR*>(&from), &fromLength), SOCKET_ERROR);
    EXPECT_EQ(closesocket(s), 0);
    // Calls on no socket fail and touch nothing.
    EXPECT_EQ(closesocket(INVALID_SOCKET), SOCKET_ERROR);
    EXPECT_EQ(sendto(INVALID_SOCKET, buffer, 1, 0, reinterpret_cast<const SOCKADDR*>(&from), sizeof from),
              SOCKET_ERROR);
}

TEST(Winsock, ADatagramLongerThanTheBufferIsAnErrorAndTheNextOneStillArrives) {
    const SOCKET s = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_NE(s, INVALID_SOCKET);
    const SOCKADDR_IN any = LanAddress(INADDR_ANY, 0);
    ASSERT_EQ(bind(s, reinterpret_cast<const SOCKADDR*>(&any), sizeof any), 0);
    // Where it is bound, through a peer's answer.
    UdpPeer peer;
    const SOCKADDR_IN to = LoopbackLanAddress(peer.Port());
    ASSERT_EQ(sendto(s, "hello", 5, 0, reinterpret_cast<const SOCKADDR*>(&to), sizeof to), 5);
    std::vector<uint8_t> got;
    uint16_t port = 0;
    ASSERT_TRUE(peer.Receive(&got, 500, nullptr, &port));
    EXPECT_EQ(got.size(), 5u);

    peer.Send(std::vector<uint8_t>(100, 7), kLoopback, port);
    peer.Send(std::vector<uint8_t>(10, 8), kLoopback, port);
    usleep(20000);
    char buffer[32];
    SOCKADDR_IN from;
    int fromLength = sizeof from;
    EXPECT_EQ(recvfrom(s, buffer, sizeof buffer, 0, reinterpret_cast<SOCKADDR*>(&from), &fromLength), SOCKET_ERROR);
    EXPECT_EQ(buffer[31], 7) << "the buffer holds the datagram's start";
    EXPECT_EQ(recvfrom(s, buffer, sizeof buffer, 0, reinterpret_cast<SOCKADDR*>(&from), &fromLength), 10);
    EXPECT_TRUE(SameLanAddress(from, LoopbackLanAddress(peer.Port())));
    closesocket(s);
}
