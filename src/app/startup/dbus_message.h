// The few D-Bus messages the start-up check sends, and what it reads of the answers: enough
// of the wire format (little-endian, header fields, strings, one variant) to ask a bus for
// its Hello and the accessibility service for its state and address without libdbus, whose
// blocking calls are what the check guards against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace youbi {

enum class DBusMessageType : std::uint8_t {
    Invalid = 0,
    MethodCall = 1,
    MethodReturn = 2,
    Error = 3,
    Signal = 4,
};

// The flag that keeps the bus from starting a service that is not running: the check asks
// only what the toolkit would ask of a service that is already there.
constexpr std::uint8_t kDBusNoAutoStart = 0x2;

struct DBusCall {
    std::uint32_t serial = 1;
    std::string_view destination;
    std::string_view path;
    std::string_view interface;
    std::string_view member;
    std::uint8_t flags = 0;
    // Up to two string arguments and a number after them (signature "", "s", "ss", "su"…).
    std::optional<std::string_view> first;
    std::optional<std::string_view> second;
    std::optional<std::uint32_t> number;
};

// The message bytes of a method call.
std::string EncodeMethodCall(const DBusCall& call);

// The length of the whole message that starts the bytes, once its fixed header is there;
// empty while fewer than 16 bytes have arrived. Zero for bytes that are not a message (a
// wrong byte order mark, a message longer than the protocol allows).
std::optional<std::size_t> DBusMessageLength(std::string_view bytes);

struct DBusMessage {
    DBusMessageType type = DBusMessageType::Invalid;
    std::uint32_t serial = 0;
    std::uint32_t replySerial = 0;  // 0: not a reply
    std::string member;
    std::string sender;
    std::string signature;
    std::string body;
    bool bigEndian = false;
};

// The message of exactly these bytes; empty when they are not a well-formed message.
std::optional<DBusMessage> DecodeDBusMessage(std::string_view bytes);

// The body's first argument when it is a string (signature "s…"), or a boolean in a variant
// (signature "v" holding "b"), as the properties interface answers.
std::optional<std::string> FirstStringArgument(const DBusMessage& message);
std::optional<bool> VariantBooleanArgument(const DBusMessage& message);

// A method return to a call, with one string argument or none, as a bus peer sends it.
std::string EncodeMethodReturn(std::uint32_t serial, std::uint32_t replySerial,
                               std::string_view destination,
                               std::optional<std::string_view> argument);
// A method return holding one boolean in a variant (a property's value).
std::string EncodeBooleanPropertyReturn(std::uint32_t serial, std::uint32_t replySerial,
                                        std::string_view destination, bool value);

}  // namespace youbi
