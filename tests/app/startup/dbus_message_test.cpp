// The D-Bus messages of the start-up check, byte for byte where the protocol fixes them, and
// what it reads of answers, including answers that lie about their size.
#include "app/startup/dbus_message.h"

#include <gtest/gtest.h>

#include <string>

namespace youbi {
namespace {

using namespace std::string_literals;

// The first four bytes are byte order, message type, flags and protocol version, followed by body
// length, serial and the length of the fields. Every field starts on a multiple of 8, so the
// fields take 32 + 32 + 16 + 29 = 109 bytes. The last three padding bytes are not in that count:
// 16 + 109 = 125, filled up to 128.
TEST(DBusMessage, HelloIsTheProtocolsOwnBytes) {
    DBusCall hello;
    hello.serial = 1;
    hello.destination = "org.freedesktop.DBus";
    hello.path = "/org/freedesktop/DBus";
    hello.interface = "org.freedesktop.DBus";
    hello.member = "Hello";
    // The `s` suffix keeps the NUL bytes; a plain literal would end at the first one when made
    // into a string.
    const std::string expected =
        "l\1\0\1"s
        "\0\0\0\0"s
        "\1\0\0\0"s
        "\x6d\0\0\0"s  // fixed header, fields 109 bytes
        "\1\1o\0"s
        "\x15\0\0\0"s
        "/org/freedesktop/DBus\0"s  // PATH
        "\0\0"s                     // padding to 8
        "\2\1s\0"s
        "\x14\0\0\0"s
        "org.freedesktop.DBus\0"s  // INTERFACE
        "\0\0\0"s                  // padding
        "\3\1s\0"s
        "\5\0\0\0"s
        "Hello\0"s  // MEMBER
        "\0\0"s     // padding
        "\6\1s\0"s
        "\x14\0\0\0"s
        "org.freedesktop.DBus\0"s  // DESTINATION
        "\0\0\0"s;                 // the header ends on 8
    EXPECT_EQ(EncodeMethodCall(hello), expected);
}

// Encodes and decodes the same call, so the two sides are checked against each other; only the
// flags are looked up at their fixed place, the third byte.
TEST(DBusMessage, ACallReadsBackWithItsArguments) {
    DBusCall call;
    call.serial = 7;
    call.destination = "org.a11y.Bus";
    call.path = "/org/a11y/bus";
    call.interface = "org.freedesktop.DBus.Properties";
    call.member = "Get";
    call.flags = kDBusNoAutoStart;
    call.first = "org.a11y.Status";
    call.second = "IsEnabled";
    const std::string bytes = EncodeMethodCall(call);
    EXPECT_EQ(bytes[2], kDBusNoAutoStart);
    ASSERT_EQ(DBusMessageLength(bytes), bytes.size());
    const auto message = DecodeDBusMessage(bytes);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->type, DBusMessageType::MethodCall);
    EXPECT_EQ(message->serial, 7u);
    EXPECT_EQ(message->member, "Get");
    // Two strings in the signature show that `first` and `second` both went into the body.
    EXPECT_EQ(message->signature, "ss");
    EXPECT_EQ(FirstStringArgument(*message), "org.a11y.Status");
}

// The second number given to each encoder is the serial of the call being answered and must come
// back as `replySerial`. That is how a reply is matched to its call.
TEST(DBusMessage, RepliesGiveTheirSerialAndValue) {
    const std::string address = "unix:path=/run/user/1000/at-spi/bus_0,guid=0123";
    const auto text = DecodeDBusMessage(EncodeMethodReturn(9, 4, ":1.5", address));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->type, DBusMessageType::MethodReturn);
    EXPECT_EQ(text->replySerial, 4u);
    EXPECT_EQ(FirstStringArgument(*text), address);
    EXPECT_EQ(VariantBooleanArgument(*text), std::nullopt) << "a string is no boolean";

    // Both values are needed: a property that is false must come back as false and not as
    // `nullopt`, which means there is no boolean.
    for (const bool value : {false, true}) {
        const auto property = DecodeDBusMessage(EncodeBooleanPropertyReturn(2, 3, ":1.5", value));
        ASSERT_TRUE(property);
        EXPECT_EQ(property->replySerial, 3u);
        EXPECT_EQ(VariantBooleanArgument(*property), value);
        EXPECT_EQ(FirstStringArgument(*property), std::nullopt);
    }
}

TEST(DBusMessage, ABigEndianReplyIsReadInItsOwnByteOrder) {
    // A method return, serial 2, replying to 1, no body: as a big-endian peer sends it.
    const std::string bytes =
        "B\2\0\1"s
        "\0\0\0\0"s
        "\0\0\0\2"s
        "\0\0\0\x08"s
        "\5\1u\0"s
        "\0\0\0\1"s;
    // 16 bytes of fixed header and 8 of fields make 24, already a multiple of 8. Read in the wrong
    // order, the field length 8 would be 0x08000000.
    ASSERT_EQ(DBusMessageLength(bytes), bytes.size());
    const auto message = DecodeDBusMessage(bytes);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->serial, 2u);
    EXPECT_EQ(message->replySerial, 1u);
}

// The two failing results differ: `nullopt` means the length cannot be known yet, so more bytes
// may help, while 0 means these bytes can never become a message.
TEST(DBusMessage, WhatIsNoMessageIsTold) {
    const std::string good = EncodeMethodReturn(2, 1, ":1.0", "x"s);
    struct Row {
        const char* why;
        std::string bytes;
        std::optional<std::size_t> length;
    };
    // Bytes 4 to 7 hold the body length. ff ff ff 7f in little-endian order is 2,147,483,647, far
    // above the protocol's limit of 128 MiB for a message.
    const Row rows[] = {
        {"fewer than the fixed header: wait for more", good.substr(0, 15), std::nullopt},
        {"no byte order mark", "X" + good.substr(1), 0},
        {"a body longer than the protocol allows",
         good.substr(0, 4) + "\xff\xff\xff\x7f"s + good.substr(8), 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DBusMessageLength(row.bytes), row.length) << row.why;
        EXPECT_FALSE(DecodeDBusMessage(row.bytes)) << row.why;
    }
    std::string unterminated = good;
    // The body comes last and has no padding after it, so the final byte is the string's NUL. The
    // message still decodes, as its lengths are right; the argument is checked only when it is
    // read.
    unterminated[unterminated.size() - 1] = 'y';  // the string argument loses its NUL
    ASSERT_TRUE(DecodeDBusMessage(unterminated));
    EXPECT_EQ(FirstStringArgument(*DecodeDBusMessage(unterminated)), std::nullopt);
    std::string badField = good;
    // The fields start at byte 16 with the field's code, then the signature's length, then the
    // type at 18.
    badField[18] = 'x';  // the REPLY_SERIAL field's type: no field has that type
    EXPECT_FALSE(DecodeDBusMessage(badField));
    EXPECT_FALSE(DecodeDBusMessage(good.substr(0, good.size() - 1))) << "one byte short";
}

}  // namespace
}  // namespace youbi
