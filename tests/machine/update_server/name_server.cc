// name_server MODE ADDRESS LISTEN...: a small name server for the server guest, in place of dnsmasq's.
//
// It answers an A question for a name under "invalid" with ADDRESS, and writes the answer's owner name in
// full labels, as servers that do not compress do (dnsmasq points at the question instead). MODE is
// "full-names" for that alone, or "other-name-first" to put another name's A record ahead of it, with an
// address where no server is: a server may add records of other names, and a client takes only its own.
// It listens on port 53 of each LISTEN address, so that each reply comes from the address that was asked. It
// links statically and uses only the C library, since the guest has no C++ library.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint16_t kPort = 53;
constexpr size_t kHeaderSize = 12;
constexpr size_t kMaxNameSize = 255;
constexpr size_t kMaxListen = 8;
constexpr uint8_t kAddressType = 1, kInternetClass = 1;
constexpr uint8_t kTimeToLive = 60;
constexpr size_t kAddressSize = 4;
constexpr char kServedDomain[] = "\7invalid";
// Under the served domain, and never asked for. Nothing on the link has its address.
constexpr char kOtherName[] = "\5other\7invalid";
constexpr uint8_t kOtherAddress[] = {198, 51, 100, 99};

struct Message {
  // The question and up to two records: each a name and at most 14 bytes more.
  uint8_t bytes[kHeaderSize + 3 * (kMaxNameSize + 16)];
  size_t size = 0;

  void Append(const void* data, size_t count) {
    std::memcpy(bytes + size, data, count);
    size += count;
  }
  void Append16(uint16_t value) {
    const uint8_t big_endian[] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    Append(big_endian, sizeof big_endian);
  }
};

// The size of the question's name, labels and root, or 0 when it is not one name in plain labels.
size_t QuestionNameSize(const uint8_t* query, size_t size) {
  size_t at = kHeaderSize;
  while (at < size && query[at] != 0) {
    if (query[at] > 63) return 0;
    at += 1 + query[at];
  }
  const size_t name_size = at + 1 - kHeaderSize;
  return at < size && name_size <= kMaxNameSize ? name_size : 0;
}

bool EndsWith(const uint8_t* name, size_t size, const char* suffix) {
  const size_t length = std::strlen(suffix) + 1;
  return size >= length && std::memcmp(name + size - length, suffix, length) == 0;
}

void AppendAddressRecord(Message& reply, const void* owner, size_t owner_size, const void* address) {
  reply.Append(owner, owner_size);
  reply.Append16(kAddressType);
  reply.Append16(kInternetClass);
  reply.Append16(0);
  reply.Append16(kTimeToLive);
  reply.Append16(kAddressSize);
  reply.Append(address, kAddressSize);
}

// A reply to the query, or an empty message for one that gets none.
Message Answer(const uint8_t* query, size_t size, const in_addr& address, bool other_name_first) {
  Message reply;
  const size_t name_size = QuestionNameSize(query, size);
  if (size < kHeaderSize || query[4] != 0 || query[5] != 1 || name_size == 0 ||
      kHeaderSize + name_size + 4 > size) {
    return reply;
  }
  const uint8_t* name = query + kHeaderSize;
  const uint8_t* kind = name + name_size;
  const bool answered =
      kind[1] == kAddressType && kind[3] == kInternetClass && EndsWith(name, name_size, kServedDomain);

  reply.Append(query, 2);
  reply.Append16(0x8000 | (query[2] & 0x01) << 8 | 0x0080 | (answered ? 0 : 3));
  reply.Append16(1);
  reply.Append16(answered ? 1 + other_name_first : 0);
  reply.Append16(0);
  reply.Append16(0);
  reply.Append(name, name_size + 4);
  if (answered && other_name_first) AppendAddressRecord(reply, kOtherName, sizeof kOtherName, kOtherAddress);
  if (answered) AppendAddressRecord(reply, name, name_size, &address);
  return reply;
}

void LogName(const uint8_t* name, const char* how) {
  char text[256] = {};
  size_t at = 0;
  for (const uint8_t* label = name; *label != 0; label += 1 + *label) {
    if (at != 0) text[at++] = '.';
    std::memcpy(text + at, label + 1, *label);
    at += *label;
  }
  std::printf("dns: %s answered %s\n", text, how);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  in_addr address{};
  const bool other_name_first = argc > 1 && std::strcmp(argv[1], "other-name-first") == 0;
  if (argc < 4 || argc - 3 > static_cast<int>(kMaxListen) ||
      (!other_name_first && std::strcmp(argv[1], "full-names") != 0) ||
      inet_pton(AF_INET, argv[2], &address) != 1) {
    std::fprintf(stderr, "usage: name_server full-names|other-name-first ADDRESS LISTEN...\n");
    return 2;
  }
  pollfd sockets[kMaxListen] = {};
  const size_t count = argc - 3;
  for (size_t i = 0; i < count; ++i) {
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(kPort)};
    if (inet_pton(AF_INET, argv[3 + i], &local.sin_addr) != 1) return 2;
    sockets[i] = {.fd = socket(AF_INET, SOCK_DGRAM, 0), .events = POLLIN};
    if (bind(sockets[i].fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
      std::perror(argv[3 + i]);
      return 1;
    }
  }
  for (;;) {
    if (poll(sockets, count, -1) < 0) return 1;
    for (size_t i = 0; i < count; ++i) {
      if (!(sockets[i].revents & POLLIN)) continue;
      uint8_t query[512];
      sockaddr_in peer{};
      socklen_t peer_size = sizeof peer;
      const ssize_t size =
          recvfrom(sockets[i].fd, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&peer), &peer_size);
      if (size <= 0) continue;
      const Message reply = Answer(query, size, address, other_name_first);
      if (reply.size == 0) continue;
      sendto(sockets[i].fd, reply.bytes, reply.size, 0, reinterpret_cast<sockaddr*>(&peer), peer_size);
      if (reply.bytes[7] != 0)
        LogName(query + kHeaderSize, other_name_first ? "after another name" : "in full labels");
    }
  }
}
