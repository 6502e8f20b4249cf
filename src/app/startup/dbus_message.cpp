/*
 * Writes and reads single D-Bus messages in memory, without a connection of its own. The encoders
 * fill an Outgoing, build the body in a separate Writer and let Encode put the header before it.
 * On the way in, DBusMessageLength tells from the first 16 bytes how long a message is, and
 * DecodeDBusMessage takes exactly that many bytes and walks the header fields with a Reader. The
 * body stays raw in the decoded message until one of the argument functions reads it in the
 * sender's byte order.
 */
#include "app/startup/dbus_message.h"

#include <cstring>

namespace youbi {
namespace {

// The protocol's limit on a message; a length beyond it is not a message.
constexpr std::size_t kMaxMessageBytes = std::size_t{1} << 27;
// Byte order, type, flags and version take one byte each; body length, serial and the fields'
// length take four each.
constexpr std::size_t kFixedHeaderBytes = 16;

enum HeaderField : std::uint8_t {
    kFieldPath = 1,
    kFieldInterface = 2,
    kFieldMember = 3,
    kFieldErrorName = 4,
    kFieldReplySerial = 5,
    kFieldDestination = 6,
    kFieldSender = 7,
    kFieldSignature = 8,
};

// Zero bytes needed to reach the next multiple of the alignment: offset 13 with alignment 8 gives
// 3, offset 16 gives 0 thanks to the outer modulo.
std::size_t Padding(std::size_t offset, std::size_t alignment) {
    return (alignment - offset % alignment) % alignment;
}

// Appends values in little-endian wire format. Alignment counts from the start of its own buffer,
// so a body can be built separately only because Encode places it at a multiple of 8.
class Writer {
  public:
    void Align(std::size_t alignment) { bytes_.append(Padding(bytes_.size(), alignment), '\0'); }
    void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    // Pads to 4 bytes, then writes the lowest byte first: 1000 (0x3E8) becomes E8 03 00 00.
    void U32(std::uint32_t value) {
        Align(4);
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<std::uint8_t>(value >> shift));
        }
    }
    // The length leaves out the closing zero: "ok" becomes 02 00 00 00, the two letters and 00.
    void String(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        bytes_.append(text);
        Byte(0);
    }
    // Unlike a string, a signature has a length of one byte and therefore needs no alignment, but
    // holds at most 255 characters.
    void Signature(std::string_view text) {
        Byte(static_cast<std::uint8_t>(text.size()));
        bytes_.append(text);
        Byte(0);
    }
    // Overwrites four bytes already written, without padding; the offset must lie at least four
    // bytes before the end.
    void SetU32At(std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes_[offset + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
        }
    }
    std::size_t size() const { return bytes_.size(); }
    std::string& bytes() { return bytes_; }

  private:
    std::string bytes_;
};

// A header field is a structure of a code and a variant, so it starts on a multiple of 8 and
// carries its value's type as a signature.
void StringField(Writer& out, std::uint8_t code, char type, std::string_view value) {
    out.Align(8);
    out.Byte(code);
    out.Signature(std::string_view(&type, 1));
    if (type == 'g') {
        out.Signature(value);
    } else {
        out.String(value);
    }
}

void U32Field(Writer& out, std::uint8_t code, std::uint32_t value) {
    out.Align(8);
    out.Byte(code);
    out.Signature("u");
    out.U32(value);
}

// The views do not own their text: whatever they point to must live until Encode returns. Empty
// views and a zero replySerial mean that the field is not written.
struct Outgoing {
    DBusMessageType type = DBusMessageType::MethodCall;
    std::uint8_t flags = 0;
    std::uint32_t serial = 1;
    std::uint32_t replySerial = 0;
    std::string_view destination, path, interface, member, signature;
    std::string body;
};

std::string Encode(const Outgoing& message) {
    Writer out;
    // Marks the message as little-endian, which is the order Writer produces on any machine.
    out.Byte('l');
    out.Byte(static_cast<std::uint8_t>(message.type));
    out.Byte(message.flags);
    out.Byte(1);  // protocol version
    out.U32(static_cast<std::uint32_t>(message.body.size()));
    out.U32(message.serial);
    out.U32(0);  // the fields' length, set below
    const std::size_t fieldsStart = out.size();
    if (!message.path.empty()) {
        StringField(out, kFieldPath, 'o', message.path);
    }
    if (!message.interface.empty()) {
        StringField(out, kFieldInterface, 's', message.interface);
    }
    if (!message.member.empty()) {
        StringField(out, kFieldMember, 's', message.member);
    }
    if (message.replySerial != 0) {
        U32Field(out, kFieldReplySerial, message.replySerial);
    }
    if (!message.destination.empty()) {
        StringField(out, kFieldDestination, 's', message.destination);
    }
    if (!message.signature.empty()) {
        StringField(out, kFieldSignature, 'g', message.signature);
    }
    // The length at offset 12 must be set before the padding below, because it covers the fields
    // only and not the gap before the body.
    out.SetU32At(12, static_cast<std::uint32_t>(out.size() - fieldsStart));
    out.Align(8);
    out.bytes().append(message.body);
    return std::move(out.bytes());
}

// Reads the wire format at its own offsets, in the message's byte order; every read checks
// the room left, so a short or lying message only fails.
class Reader {
  public:
    Reader(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}
    // On false the offset already lies past the end. The caller has to stop then, since the later
    // room checks subtract the offset from the size.
    bool Align(std::size_t alignment) {
        offset_ += Padding(offset_, alignment);
        return offset_ <= bytes_.size();
    }
    std::optional<std::uint8_t> Byte() {
        if (offset_ >= bytes_.size()) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(bytes_[offset_++]);
    }
    std::optional<std::uint32_t> U32() {
        if (!Align(4) || bytes_.size() - offset_ < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte =
                static_cast<std::uint8_t>(bytes_[offset_ + static_cast<std::size_t>(i)]);
            // Big-endian input puts the first byte at shift 24, little-endian input puts it at
            // shift 0.
            value |= static_cast<std::uint32_t>(byte) << (bigEndian_ ? 8 * (3 - i) : 8 * i);
        }
        offset_ += 4;
        return value;
    }
    // Takes a text and its closing zero, which must be there; the offset then stands behind the
    // zero, while the result leaves it out.
    std::optional<std::string> Text(std::size_t length) {
        if (bytes_.size() - offset_ < length + 1 || bytes_[offset_ + length] != '\0') {
            return std::nullopt;
        }
        std::string text(bytes_.substr(offset_, length));
        offset_ += length + 1;
        return text;
    }
    std::optional<std::string> String() {
        const auto length = U32();
        // Refusing oversized lengths here also keeps length + 1 in Text from wrapping to 0 where
        // size_t has 32 bits.
        if (!length || *length > bytes_.size()) {
            return std::nullopt;
        }
        return Text(*length);
    }
    std::optional<std::string> Signature() {
        const auto length = Byte();
        if (!length) {
            return std::nullopt;
        }
        return Text(*length);
    }
    std::size_t offset() const { return offset_; }

  private:
    std::string_view bytes_;
    bool bigEndian_;
    std::size_t offset_ = 0;
};

// Reads one field and keeps only member, sender, signature and reply serial. Other fields of a
// known type are still read in full, because that is the only way to reach the next one. False
// means the header is malformed.
bool ReadField(Reader& in, DBusMessage& message) {
    if (!in.Align(8)) {
        return false;
    }
    const auto code = in.Byte();
    const auto type = in.Signature();
    if (!code || !type || type->size() != 1) {
        return false;
    }
    switch ((*type)[0]) {
        case 's':
        case 'o': {
            const auto value = in.String();
            if (!value) {
                return false;
            }
            if (*code == kFieldMember) {
                message.member = *value;
            } else if (*code == kFieldSender) {
                message.sender = *value;
            }
            return true;
        }
        case 'g': {
            const auto value = in.Signature();
            if (!value) {
                return false;
            }
            if (*code == kFieldSignature) {
                message.signature = *value;
            }
            return true;
        }
        case 'u': {
            const auto value = in.U32();
            if (!value) {
                return false;
            }
            if (*code == kFieldReplySerial) {
                message.replySerial = *value;
            }
            return true;
        }
        default:
            return false;  // no header field of the protocol has another type
    }
}

}  // namespace

// The signature grows along with the body: a first text gives "s", both give "ss", and a number
// adds "u". A second text without a first is left out of both.
std::string EncodeMethodCall(const DBusCall& call) {
    Outgoing message;
    message.flags = call.flags;
    message.serial = call.serial;
    message.destination = call.destination;
    message.path = call.path;
    message.interface = call.interface;
    message.member = call.member;
    Writer body;
    if (call.first) {
        body.String(*call.first);
        message.signature = "s";
    }
    if (call.first && call.second) {
        body.String(*call.second);
        message.signature = "ss";
    }
    // The message holds only a view of the signature, so the extended text lives in this local
    // until Encode has run.
    std::string signature(message.signature);
    if (call.number) {
        body.U32(*call.number);
        signature += 'u';
        message.signature = signature;
    }
    message.body = std::move(body.bytes());
    return Encode(message);
}

// The reply serial must be the serial of the call being answered, as the caller matches the two.
// Without an argument both body and signature stay empty.
std::string EncodeMethodReturn(std::uint32_t serial, std::uint32_t replySerial,
                               std::string_view destination,
                               std::optional<std::string_view> argument) {
    Outgoing message;
    message.type = DBusMessageType::MethodReturn;
    message.serial = serial;
    message.replySerial = replySerial;
    message.destination = destination;
    if (argument) {
        Writer body;
        body.String(*argument);
        message.signature = "s";
        message.body = std::move(body.bytes());
    }
    return Encode(message);
}

std::string EncodeBooleanPropertyReturn(std::uint32_t serial, std::uint32_t replySerial,
                                        std::string_view destination, bool value) {
    Outgoing message;
    message.type = DBusMessageType::MethodReturn;
    message.serial = serial;
    message.replySerial = replySerial;
    message.destination = destination;
    message.signature = "v";
    Writer body;
    // A variant carries its own type before the value. True gives eight bytes: 01, 'b', 00, one
    // byte of padding, then 01 00 00 00.
    body.Signature("b");
    body.U32(value ? 1 : 0);
    message.body = std::move(body.bytes());
    return Encode(message);
}

// Three outcomes: empty while fewer than 16 bytes are there, 0 when the bytes cannot be a message,
// otherwise the whole length, which may exceed what has arrived.
std::optional<std::size_t> DBusMessageLength(std::string_view bytes) {
    if (bytes.size() < kFixedHeaderBytes) {
        return std::nullopt;
    }
    if (bytes[0] != 'l' && bytes[0] != 'B') {
        return std::size_t{0};
    }
    Reader in(bytes, bytes[0] == 'B');
    in.Align(4);
    in.U32();  // the first four bytes
    const auto bodyLength = in.U32();
    in.U32();  // serial
    const auto fieldsLength = in.U32();
    // Limiting each part first keeps the sums below from overflowing.
    if (!bodyLength || !fieldsLength || *bodyLength > kMaxMessageBytes ||
        *fieldsLength > kMaxMessageBytes) {
        return std::size_t{0};
    }
    const std::size_t header = kFixedHeaderBytes + *fieldsLength;
    // With 109 bytes of fields and a body of 5, the header is 125, the padding 3 and the total
    // 133.
    const std::size_t total = header + Padding(header, 8) + *bodyLength;
    return total > kMaxMessageBytes ? std::size_t{0} : total;
}

std::optional<DBusMessage> DecodeDBusMessage(std::string_view bytes) {
    const auto length = DBusMessageLength(bytes);
    // Exactly one whole message is accepted: a partial one fails, and so does one with bytes of
    // the next behind it.
    if (!length || *length == 0 || *length != bytes.size()) {
        return std::nullopt;
    }
    DBusMessage message;
    message.bigEndian = bytes[0] == 'B';
    message.type = static_cast<DBusMessageType>(static_cast<std::uint8_t>(bytes[1]));
    Reader in(bytes, message.bigEndian);
    in.U32();
    const auto bodyLength = in.U32();
    const auto serial = in.U32();
    const auto fieldsLength = in.U32();
    if (!bodyLength || !serial || !fieldsLength) {
        return std::nullopt;
    }
    message.serial = *serial;
    const std::size_t fieldsEnd = kFixedHeaderBytes + *fieldsLength;
    // The view ends with the fields, so a field with a false length cannot reach into the body. It
    // begins at byte 0 to keep offsets, and thus alignment, those of the message.
    Reader fields(bytes.substr(0, fieldsEnd), message.bigEndian);
    for (std::size_t skip = 0; skip < kFixedHeaderBytes; ++skip) {
        fields.Byte();
    }
    while (fields.offset() < fieldsEnd) {
        if (!ReadField(fields, message)) {
            return std::nullopt;
        }
    }
    // Counting from the end steps over the padding after the fields; the length check above
    // guarantees that the body fits.
    message.body = std::string(bytes.substr(bytes.size() - *bodyLength));
    return message;
}

// Only the first type is looked at, so "ss" or "su" will do as well as "s".
std::optional<std::string> FirstStringArgument(const DBusMessage& message) {
    if (message.signature.empty() || message.signature[0] != 's') {
        return std::nullopt;
    }
    Reader in(message.body, message.bigEndian);
    return in.String();
}

std::optional<bool> VariantBooleanArgument(const DBusMessage& message) {
    if (message.signature != "v") {
        return std::nullopt;
    }
    Reader in(message.body, message.bigEndian);
    const auto type = in.Signature();
    if (!type || *type != "b") {
        return std::nullopt;
    }
    const auto value = in.U32();
    // A D-Bus boolean is a 32-bit number that may only be 0 or 1; anything else counts as no
    // answer rather than as true.
    if (!value || *value > 1) {
        return std::nullopt;
    }
    return *value == 1;
}

}  // namespace youbi
