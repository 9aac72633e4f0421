#include "client/net/protocol/ProtoEncoder.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/wire_format.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/patch/PatchSlot.h"

namespace poke {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::internal::WireFormat;
using WFL = google::protobuf::internal::WireFormatLite;
using COS = google::protobuf::io::CodedOutputStream;

// ---- The plan: what the rules write of each message type, in order ----

struct TypePlan;

// What the encoder needs to know of one field, worked out once per type.
struct FieldPlan {
    const FieldDescriptor* fd = nullptr;
    int number = 0;
    FieldDescriptor::Type type = FieldDescriptor::TYPE_INT32;
    bool repeated = false;
    // Written only when the has-bit is set (text/bytes/message without a value).
    bool needHas = false;
    // Left out when equal to the declared default (optional scalars and texts).
    bool skipDefault = false;
    uint64_t defaultBits = 0;
    // The default as the wire carries it (zigzag for sint kinds), for checking stock output.
    uint64_t defaultWire = 0;
    const std::string* defaultText = nullptr;
    WFL::WireType wireType = WFL::WIRETYPE_VARINT;
    const TypePlan* sub = nullptr;

    // The rule for a set singular value, by its bits (BitsOf) or its text:
    // an optional field at its declared default is left out.
    bool LeavesOut(uint64_t bits) const { return skipDefault && bits == defaultBits; }
    bool LeavesOut(const std::string& text) const { return skipDefault && text == *defaultText; }
    // The same for a text value as the wire carries it.
    bool LeavesOutText(const uint8_t* value, uint64_t len) const {
        return skipDefault && defaultText != nullptr && defaultText->size() == len &&
               (len == 0 || std::memcmp(value, defaultText->data(), len) == 0);
    }
};

struct TypePlan {
    std::vector<FieldPlan> fields;  // ascending field number
    // What the byte walk checks of one field number, kept small and flat.
    struct Slot {
        enum Kind : uint8_t { None, Copy, Scalar, Text, Nested };
        uint64_t defaultWire = 0;
        const FieldPlan* field = nullptr;
        const TypePlan* sub = nullptr;  // for Nested
        uint8_t wireType = 0xFF;  // no field: matches no wire type
        Kind kind = None;
    };
    std::vector<Slot> slots;  // by field number
    // False when libprotobuf's own writer could order or shape this type's
    // fields differently from the rules (packed lists, groups, maps, extensions).
    bool stockShape = true;
    // Required scalar fields in number order: written at their default when unset.
    std::vector<const FieldPlan*> requiredScalars;
    // False when nothing in this type or below can differ from the generated
    // writer's bytes (no optional scalar or text, no required scalar), so its
    // bytes are taken as they are without a look.
    bool needsWalk = true;

    const Slot& SlotOf(uint64_t number) const {
        static constexpr Slot kNone{};
        return number < slots.size() ? slots[number] : kNone;
    }
};

template <typename T>
uint64_t BitsOf(T v) {
    if constexpr (std::is_same_v<T, float>) {
        uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    } else if constexpr (std::is_same_v<T, double>) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    } else if constexpr (std::is_signed_v<T>) {
        return static_cast<uint64_t>(static_cast<int64_t>(v));
    } else {
        return static_cast<uint64_t>(v);
    }
}

uint64_t DefaultWire(const FieldDescriptor* fd, uint64_t bits) {
    switch (fd->type()) {
        case FieldDescriptor::TYPE_SINT32: return WFL::ZigZagEncode32(fd->default_value_int32());
        case FieldDescriptor::TYPE_SINT64: return WFL::ZigZagEncode64(fd->default_value_int64());
        case FieldDescriptor::TYPE_FIXED32:
        case FieldDescriptor::TYPE_SFIXED32: return bits & 0xFFFFFFFFu;
        default: return bits;
    }
}

uint64_t DefaultBits(const FieldDescriptor* fd) {
    switch (fd->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return BitsOf(fd->default_value_int32());
        case FieldDescriptor::CPPTYPE_INT64: return BitsOf(fd->default_value_int64());
        case FieldDescriptor::CPPTYPE_UINT32: return BitsOf(fd->default_value_uint32());
        case FieldDescriptor::CPPTYPE_UINT64: return BitsOf(fd->default_value_uint64());
        case FieldDescriptor::CPPTYPE_FLOAT: return BitsOf(fd->default_value_float());
        case FieldDescriptor::CPPTYPE_DOUBLE: return BitsOf(fd->default_value_double());
        case FieldDescriptor::CPPTYPE_BOOL: return fd->default_value_bool() ? 1 : 0;
        case FieldDescriptor::CPPTYPE_ENUM: return BitsOf(fd->default_value_enum()->number());
        default: return 0;
    }
}

// Plans live for the whole run; a thread-local cache keeps the lock off the hot path.
class PlanRegistry {
public:
    static const TypePlan& For(const Descriptor* d) {
        thread_local std::unordered_map<const Descriptor*, const TypePlan*> cache;
        auto it = cache.find(d);
        if (it != cache.end()) {
            return *it->second;
        }
        const TypePlan* plan = Instance().Build(d);
        cache.emplace(d, plan);
        return *plan;
    }

    // The plan of a message object. Asking a message for its descriptor costs
    // more than a small message's whole encoding, so generated types are
    // looked up by their C++ type instead; dynamic messages share one C++
    // type across descriptors and go by descriptor.
    static const TypePlan& ForMessage(const Message& m) {
        const std::type_info* type = &typeid(m);
        // type_info objects are at least 8-byte aligned: the low bits say nothing.
        std::atomic<const TypeEntry*>& slot = sByType[(reinterpret_cast<uintptr_t>(type) >> 3) % kTypeSlots];
        const TypeEntry* entry = slot.load(std::memory_order_acquire);
        if (entry != nullptr && entry->type == type) {
            return *entry->plan;
        }
        const TypePlan& plan = For(m.GetDescriptor());
        if (m.GetReflection()->GetMessageFactory() == google::protobuf::MessageFactory::generated_factory()) {
            slot.store(&Instance().EntryFor(type, plan), std::memory_order_release);
        }
        return plan;
    }

private:
    struct TypeEntry {
        const std::type_info* type;
        const TypePlan* plan;
    };
    static constexpr size_t kTypeSlots = 512;
    // Direct-mapped: two types sharing a slot only cost each other lookups.
    static inline std::array<std::atomic<const TypeEntry*>, kTypeSlots> sByType{};

    const TypeEntry& EntryFor(const std::type_info* type, const TypePlan& plan) {
        std::lock_guard<std::mutex> lock(mMutex);
        auto& entry = mEntries[type];
        if (!entry) {
            entry = std::make_unique<TypeEntry>(TypeEntry{type, &plan});
        }
        return *entry;
    }

    static PlanRegistry& Instance() {
        // Leaked on purpose: thread-local caches may point into it during exit.
        static PlanRegistry* registry = new PlanRegistry();
        return *registry;
    }

    const TypePlan* Build(const Descriptor* d) {
        std::lock_guard<std::mutex> lock(mMutex);
        mFresh.clear();
        const TypePlan* plan = BuildLocked(d);
        SettleNeedsWalk();
        return plan;
    }

    // A type needs a walk when it or anything below it does; settled over the
    // types built in this call (older ones are final), cycles included.
    void SettleNeedsWalk() {
        for (TypePlan* p : mFresh) {
            p->needsWalk = !p->stockShape || !p->requiredScalars.empty() ||
                           std::any_of(p->fields.begin(), p->fields.end(), [](const FieldPlan& f) { return f.skipDefault; });
        }
        for (bool changed = true; changed;) {
            changed = false;
            for (TypePlan* p : mFresh) {
                if (p->needsWalk) continue;
                for (const FieldPlan& f : p->fields) {
                    if (f.sub != nullptr && f.sub->needsWalk) {
                        p->needsWalk = true;
                        changed = true;
                        break;
                    }
                }
            }
        }
    }

    const TypePlan* BuildLocked(const Descriptor* d) {
        auto found = mPlans.find(d);
        if (found != mPlans.end()) {
            return found->second.get();
        }
        // Registered before its fields so that self-referencing types terminate.
        TypePlan* plan = mPlans.emplace(d, std::make_unique<TypePlan>()).first->second.get();
        mFresh.push_back(plan);
        std::vector<FieldPlan> fields;
        fields.reserve(static_cast<size_t>(d->field_count()));
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* fd = d->field(i);
            FieldPlan f;
            f.fd = fd;
            f.number = fd->number();
            f.type = fd->type();
            f.repeated = fd->is_repeated();
            const bool inOneof = fd->real_containing_oneof() != nullptr;
            const bool isMessage = f.type == FieldDescriptor::TYPE_MESSAGE || f.type == FieldDescriptor::TYPE_GROUP;
            if (!f.repeated) {
                if (isMessage || f.type == FieldDescriptor::TYPE_BYTES || inOneof) {
                    f.needHas = true;
                } else if (fd->is_required()) {
                    f.needHas = f.type == FieldDescriptor::TYPE_STRING;
                } else {
                    f.skipDefault = true;
                    f.defaultBits = DefaultBits(fd);
                    if (f.type == FieldDescriptor::TYPE_STRING) {
                        f.defaultText = &fd->default_value_string();
                    }
                }
            }
            f.defaultWire = DefaultWire(fd, f.defaultBits);
            f.wireType = WFL::WireTypeForFieldType(static_cast<WFL::FieldType>(f.type));
            if (isMessage) {
                f.sub = BuildLocked(fd->message_type());
            }
            if (fd->is_packed() || fd->is_map() || f.type == FieldDescriptor::TYPE_GROUP) {
                plan->stockShape = false;
            }
            fields.push_back(f);
        }
        if (d->extension_range_count() > 0) {
            plan->stockShape = false;
        }
        std::sort(fields.begin(), fields.end(),
                  [](const FieldPlan& a, const FieldPlan& b) { return a.number < b.number; });
        const int maxNumber = fields.empty() ? 0 : fields.back().number;
        if (maxNumber > 4096) {
            plan->stockShape = false;  // keeps the number index small
        } else {
            plan->slots.resize(static_cast<size_t>(maxNumber) + 1);
        }
        plan->fields = std::move(fields);
        for (const FieldPlan& f : plan->fields) {
            if (plan->slots.empty()) break;
            TypePlan::Slot& s = plan->slots[static_cast<size_t>(f.number)];
            s.field = &f;
            s.wireType = static_cast<uint8_t>(f.wireType);
            s.defaultWire = f.defaultWire;
            if (f.sub != nullptr) {
                s.kind = TypePlan::Slot::Nested;
                s.sub = f.sub;
            } else if (f.skipDefault) {
                s.kind = f.defaultText != nullptr ? TypePlan::Slot::Text : TypePlan::Slot::Scalar;
            } else {
                s.kind = TypePlan::Slot::Copy;
            }
        }
        for (const FieldPlan& f : plan->fields) {
            if (f.fd->is_required() && f.sub == nullptr && f.type != FieldDescriptor::TYPE_STRING &&
                f.type != FieldDescriptor::TYPE_BYTES) {
                plan->requiredScalars.push_back(&f);
            }
        }
        return plan;
    }

    std::mutex mMutex;
    std::unordered_map<const Descriptor*, std::unique_ptr<TypePlan>> mPlans;
    std::vector<TypePlan*> mFresh;  // built by the current call
    std::unordered_map<const std::type_info*, std::unique_ptr<TypeEntry>> mEntries;
};

constexpr size_t kMaxScalarField = 16;  // 5 tag bytes + 10 varint bytes

// ---- The writer: the bytes of what it is told to write, no rules ----

// Appends to a growing byte vector; positions are offsets, so growing is safe
// in the middle of a nested message.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : mOut(out), mPos(out.size()) {}
    ~ByteWriter() { mOut.resize(mPos); }
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    void Varint(int number, uint64_t v) {
        uint8_t* p = WFL::WriteTagToArray(number, WFL::WIRETYPE_VARINT, Reserve(kMaxScalarField));
        Commit(COS::WriteVarint64ToArray(v, p));
    }
    void Fixed32(int number, uint64_t v) {
        uint8_t* p = WFL::WriteTagToArray(number, WFL::WIRETYPE_FIXED32, Reserve(kMaxScalarField));
        Commit(WFL::WriteFixed32NoTagToArray(static_cast<uint32_t>(v), p));
    }
    void Fixed64(int number, uint64_t v) {
        uint8_t* p = WFL::WriteTagToArray(number, WFL::WIRETYPE_FIXED64, Reserve(kMaxScalarField));
        Commit(WFL::WriteFixed64NoTagToArray(v, p));
    }
    // A scalar of any wire type, its value as the wire carries it.
    void Scalar(int number, WFL::WireType wireType, uint64_t v) {
        switch (wireType) {
            case WFL::WIRETYPE_FIXED64:
                Fixed64(number, v);
                break;
            case WFL::WIRETYPE_FIXED32:
                Fixed32(number, v);
                break;
            default:
                Varint(number, v);
                break;
        }
    }

    void Text(int number, const std::string& s) {
        uint8_t* p = Reserve(10 + s.size());
        p = WFL::WriteTagToArray(number, WFL::WIRETYPE_LENGTH_DELIMITED, p);
        p = COS::WriteVarint32ToArray(static_cast<uint32_t>(s.size()), p);
        if (!s.empty()) {
            std::memcpy(p, s.data(), s.size());
        }
        Commit(p + s.size());
    }

    // A length-delimited body written between the two calls. One byte is kept
    // for the length, which fits most bodies; longer ones shift once.
    size_t BeginNested(int number) {
        Commit(WFL::WriteTagToArray(number, WFL::WIRETYPE_LENGTH_DELIMITED, Reserve(6)));
        return mPos++;
    }
    void EndNested(size_t lenPos) {
        const size_t start = lenPos + 1;
        const size_t len = mPos - start;
        if (len < 0x80) {
            mOut[lenPos] = static_cast<uint8_t>(len);
            return;
        }
        const size_t extra = COS::VarintSize32(static_cast<uint32_t>(len)) - 1;
        Reserve(extra);
        std::memmove(mOut.data() + start + extra, mOut.data() + start, len);
        COS::WriteVarint32ToArray(static_cast<uint32_t>(len), mOut.data() + lenPos);
        mPos += extra;
    }

    void GroupTag(int number, bool start) {
        Commit(WFL::WriteTagToArray(number, start ? WFL::WIRETYPE_START_GROUP : WFL::WIRETYPE_END_GROUP,
                                    Reserve(5)));
    }

    void Unknown(const google::protobuf::UnknownFieldSet& unknown) {
        uint8_t* p = Reserve(WireFormat::ComputeUnknownFieldsSize(unknown));
        Commit(WireFormat::SerializeUnknownFieldsToArray(unknown, p));
    }

    // Bytes already in wire form.
    void Copy(const uint8_t* from, const uint8_t* to) {
        const auto n = static_cast<size_t>(to - from);
        if (n == 0) return;
        std::memcpy(Reserve(n), from, n);
        mPos += n;
    }

private:
    uint8_t* Reserve(size_t n) {
        if (mOut.size() - mPos < n) {
            // Use up the capacity first (a caller may have reserved the right amount).
            size_t target = std::max(mPos + n, mOut.capacity());
            if (target > mOut.capacity()) {
                target = std::max({target, mOut.capacity() * 2, size_t{256}});
            }
            mOut.resize(target);
        }
        return mOut.data() + mPos;
    }
    void Commit(uint8_t* end) { mPos = static_cast<size_t>(end - mOut.data()); }

    std::vector<uint8_t>& mOut;
    size_t mPos;
};

// ---- The plan applied to the generated writer's bytes ----

// Templated on the cursor so the in-place walk can read through a writable one.
template <typename Ptr>
bool ReadVarint(Ptr& p, const uint8_t* end, uint64_t& v) {
    if (p < end && *p < 0x80) {
        v = *p++;
        return true;
    }
    v = 0;
    for (int shift = 0; shift < 64 && p < end; shift += 7) {
        const uint8_t b = *p++;
        v |= uint64_t{b & 0x7Fu} << shift;
        if ((b & 0x80) == 0) return true;
    }
    return false;
}

// A varint, fixed64 or fixed32 value as the defaults are kept (little-endian hosts only).
template <typename Ptr>
bool ReadScalar(Ptr& p, const uint8_t* end, WFL::WireType wireType, uint64_t& v) {
    if (wireType == WFL::WIRETYPE_VARINT) return ReadVarint(p, end, v);
    size_t n;
    if (wireType == WFL::WIRETYPE_FIXED64) {
        n = 8;
    } else if (wireType == WFL::WIRETYPE_FIXED32) {
        n = 4;
    } else {
        return false;
    }
    if (static_cast<size_t>(end - p) < n) return false;
    v = 0;
    std::memcpy(&v, p, n);
    p += n;
    return true;
}

template <typename Ptr>
bool SkipValue(Ptr& p, const uint8_t* end, WFL::WireType wireType) {
    if (wireType == WFL::WIRETYPE_LENGTH_DELIMITED) {
        uint64_t len;
        if (!ReadVarint(p, end, len) || len > static_cast<uint64_t>(end - p)) return false;
        p += len;
        return true;
    }
    uint64_t ignored;
    return ReadScalar(p, end, wireType, ignored);  // groups are not skipped: the caller falls back
}

// Moves the bytes [from, to) down to `w`, where they already are until the first drop.
uint8_t* MoveRun(const uint8_t* from, const uint8_t* to, uint8_t* w) {
    const auto n = static_cast<size_t>(to - from);
    if (w != from && n != 0) {
        std::memmove(w, from, n);
    }
    return w + n;
}

// Brings the generated writer's bytes [p, end) of a complete message into the
// rules' form where they lie: every required field is set, so the only change
// is leaving out set optional fields equal to their default, and the output
// never outruns the input. Entries whose number and wire type match a known
// field count as that field (unknown fields never reuse a known number and
// wire type with the default value, unless written in by hand). Returns the
// new end, or nullptr when the bytes are not of the expected shape; the
// buffer is then to be thrown away.
uint8_t* CompactInPlace(const TypePlan& plan, uint8_t* p, uint8_t* const end, uint8_t* w) {
    using Slot = TypePlan::Slot;
    if (!plan.stockShape) return nullptr;  // a packed list or the like, at any depth
    const Slot* const slots = plan.slots.data();
    const uint64_t slotCount = plan.slots.size();
    uint8_t* run = p;  // first byte not moved down yet
    while (p < end) {
        uint8_t* const fieldStart = p;
        uint64_t tag;
        if (!ReadVarint(p, end, tag)) return nullptr;
        const uint64_t number = tag >> 3;
        const auto wireType = static_cast<WFL::WireType>(tag & 7);
        static constexpr Slot kNone{};
        const Slot& slot = number < slotCount ? slots[number] : kNone;
        if (slot.wireType != wireType) {
            // An unknown field: stays in the run as it is.
            if (!SkipValue(p, end, wireType)) return nullptr;
            continue;
        }
        bool drop;
        if (wireType == WFL::WIRETYPE_LENGTH_DELIMITED) {
            uint8_t* const lenAt = p;
            uint64_t len;
            if (!ReadVarint(p, end, len) || len > static_cast<uint64_t>(end - p)) return nullptr;
            uint8_t* const value = p;
            p += len;
            if (slot.kind == Slot::Nested) {
                if (!slot.sub->needsWalk) continue;
                // The tag and length go first, the body after them; the body
                // can only shrink, and its length with it.
                w = MoveRun(run, lenAt, w);
                const auto lenSize = static_cast<size_t>(value - lenAt);
                uint8_t* const body = w + lenSize;
                uint8_t* const bodyEnd = CompactInPlace(*slot.sub, value, p, body);
                if (bodyEnd == nullptr) return nullptr;
                const auto newLen = static_cast<uint32_t>(bodyEnd - body);
                uint8_t* const afterLen = COS::WriteVarint32ToArray(newLen, w);
                if (afterLen != body) {
                    std::memmove(afterLen, body, newLen);
                }
                w = afterLen + newLen;
                run = p;
                continue;
            }
            drop = slot.kind == Slot::Text && slot.field->LeavesOutText(value, len);
        } else {
            uint64_t v;
            if (!ReadScalar(p, end, wireType, v)) return nullptr;
            // One rarely taken branch rather than two.
            drop = (slot.kind == Slot::Scalar) & (v == slot.defaultWire);
        }
        if (drop) {
            w = MoveRun(run, fieldStart, w);
            run = p;
        }
    }
    return MoveRun(run, end, w);
}

// A required scalar left unset goes out at its default.
void WriteDefault(const FieldPlan& f, ByteWriter& out) {
    out.Scalar(f.number, f.wireType, f.defaultWire);
}

// Copies the generated writer's bytes [p, end) of `m`, leaving out set
// optional fields equal to their default and adding unset required scalars.
// Those bytes hold the fields with a has-bit in number order, then the
// unknown fields, whose size tells exactly where they start. For messages
// with a required field unset; complete ones are brought into form in place
// (CompactInPlace). False when the bytes are not of the expected shape; the
// output is then to be thrown away.
bool ConformStock(const Message& m, const TypePlan& plan, const uint8_t* p, const uint8_t* end,
                  ByteWriter& out) {
    if (!plan.stockShape) return false;
    const Reflection* r = m.GetReflection();
    const auto& unknown = r->GetUnknownFields(m);
    const size_t unknownSize = unknown.empty() ? 0 : WireFormat::ComputeUnknownFieldsSize(unknown);
    if (unknownSize > static_cast<size_t>(end - p)) return false;
    const uint8_t* const knownEnd = end - unknownSize;
    const uint8_t* run = p;  // first byte not copied yet
    size_t req = 0;
    int lastNumber = -1;
    int occurrence = 0;
    while (p < knownEnd) {
        const uint8_t* fieldStart = p;
        uint64_t tag;
        if (!ReadVarint(p, knownEnd, tag)) return false;
        const auto number = static_cast<int>(tag >> 3);
        const auto wireType = static_cast<WFL::WireType>(tag & 7);
        const TypePlan::Slot& slot = plan.SlotOf(tag >> 3);
        if (slot.wireType != wireType || number < lastNumber) return false;
        occurrence = number == lastNumber ? occurrence + 1 : 0;
        lastNumber = number;
        // Required scalars passed over were never set.
        if (req < plan.requiredScalars.size() && plan.requiredScalars[req]->number <= number) {
            out.Copy(run, fieldStart);
            run = fieldStart;
            for (; req < plan.requiredScalars.size() && plan.requiredScalars[req]->number < number; ++req) {
                WriteDefault(*plan.requiredScalars[req], out);
            }
            if (req < plan.requiredScalars.size() && plan.requiredScalars[req]->number == number) ++req;
        }
        bool drop = false;
        if (wireType == WFL::WIRETYPE_LENGTH_DELIMITED) {
            uint64_t len;
            if (!ReadVarint(p, knownEnd, len) || len > static_cast<uint64_t>(knownEnd - p)) return false;
            const uint8_t* value = p;
            p += len;
            if (slot.kind == TypePlan::Slot::Nested) {
                const FieldPlan& f = *slot.field;
                if (!f.sub->needsWalk) {
                    continue;  // stays in the run as it is
                }
                out.Copy(run, fieldStart);
                const Message& sub =
                    f.repeated ? r->GetRepeatedMessage(m, f.fd, occurrence) : r->GetMessage(m, f.fd);
                const size_t lenPos = out.BeginNested(f.number);
                if (!ConformStock(sub, *f.sub, value, p, out)) return false;
                out.EndNested(lenPos);
                run = p;
            } else if (slot.kind == TypePlan::Slot::Text) {
                drop = slot.field->LeavesOutText(value, len);
            }
        } else {
            uint64_t v;
            if (!ReadScalar(p, knownEnd, wireType, v)) return false;
            drop = slot.kind == TypePlan::Slot::Scalar && v == slot.defaultWire;
        }
        if (drop) {
            out.Copy(run, fieldStart);
            run = p;
        }
    }
    out.Copy(run, knownEnd);
    for (; req < plan.requiredScalars.size(); ++req) {
        WriteDefault(*plan.requiredScalars[req], out);
    }
    out.Copy(knownEnd, end);
    return true;
}

// ---- The plan applied field by field ----

// Field by field through reflection: the known fields in number order, a
// singular one when the rules keep it, a repeated one element by element
// (never packed), then the unknown fields as they arrived.
class PlannedWrite {
public:
    explicit PlannedWrite(ByteWriter& out) : mOut(out) {}

    void Write(const Message& m, const TypePlan& plan) {
        const Reflection* r = m.GetReflection();
        for (const FieldPlan& f : plan.fields) {
            if (f.repeated) {
                const int n = r->FieldSize(m, f.fd);
                for (int i = 0; i < n; ++i) {
                    Element(m, r, f, i);
                }
            } else {
                Singular(m, r, f);
            }
        }
        const auto& unknown = r->GetUnknownFields(m);
        if (!unknown.empty()) {
            mOut.Unknown(unknown);
        }
    }

private:
    static uint64_t Zig(int32_t v) { return WFL::ZigZagEncode32(v); }
    static uint64_t Zig(int64_t v) { return WFL::ZigZagEncode64(v); }

    void Singular(const Message& m, const Reflection* r, const FieldPlan& f) {
        if (f.needHas && !r->HasField(m, f.fd)) {
            return;
        }
        const int n = f.number;
        switch (f.type) {
            // WIRE turns the value into what the wire carries; BitsOf is that
            // for every kind but the zigzag ones.
#define POKE_SCALAR(TYPE, GET, WRITE, WIRE) \
    case FieldDescriptor::TYPE: {           \
        const auto v = r->GET(m, f.fd);     \
        if (f.LeavesOut(BitsOf(v))) return; \
        mOut.WRITE(n, WIRE(v));             \
        return;                             \
    }
            POKE_SCALAR(TYPE_INT32, GetInt32, Varint, BitsOf)
            POKE_SCALAR(TYPE_SINT32, GetInt32, Varint, Zig)
            POKE_SCALAR(TYPE_SFIXED32, GetInt32, Fixed32, BitsOf)
            POKE_SCALAR(TYPE_INT64, GetInt64, Varint, BitsOf)
            POKE_SCALAR(TYPE_SINT64, GetInt64, Varint, Zig)
            POKE_SCALAR(TYPE_SFIXED64, GetInt64, Fixed64, BitsOf)
            POKE_SCALAR(TYPE_UINT32, GetUInt32, Varint, BitsOf)
            POKE_SCALAR(TYPE_FIXED32, GetUInt32, Fixed32, BitsOf)
            POKE_SCALAR(TYPE_UINT64, GetUInt64, Varint, BitsOf)
            POKE_SCALAR(TYPE_FIXED64, GetUInt64, Fixed64, BitsOf)
            POKE_SCALAR(TYPE_FLOAT, GetFloat, Fixed32, BitsOf)
            POKE_SCALAR(TYPE_DOUBLE, GetDouble, Fixed64, BitsOf)
            POKE_SCALAR(TYPE_BOOL, GetBool, Varint, BitsOf)
            POKE_SCALAR(TYPE_ENUM, GetEnumValue, Varint, BitsOf)
#undef POKE_SCALAR
            case FieldDescriptor::TYPE_STRING:
            case FieldDescriptor::TYPE_BYTES: {
                std::string scratch;
                const std::string& s = r->GetStringReference(m, f.fd, &scratch);
                if (f.LeavesOut(s)) {
                    return;
                }
                mOut.Text(n, s);
                return;
            }
            case FieldDescriptor::TYPE_MESSAGE:
            case FieldDescriptor::TYPE_GROUP:
                Nested(f, r->GetMessage(m, f.fd));
                return;
        }
    }

    void Element(const Message& m, const Reflection* r, const FieldPlan& f, int i) {
        const int n = f.number;
        switch (f.type) {
#define POKE_ELEMENT(TYPE, GET, WRITE, WIRE)     \
    case FieldDescriptor::TYPE:                  \
        mOut.WRITE(n, WIRE(r->GET(m, f.fd, i))); \
        return;
            POKE_ELEMENT(TYPE_INT32, GetRepeatedInt32, Varint, BitsOf)
            POKE_ELEMENT(TYPE_SINT32, GetRepeatedInt32, Varint, Zig)
            POKE_ELEMENT(TYPE_SFIXED32, GetRepeatedInt32, Fixed32, BitsOf)
            POKE_ELEMENT(TYPE_INT64, GetRepeatedInt64, Varint, BitsOf)
            POKE_ELEMENT(TYPE_SINT64, GetRepeatedInt64, Varint, Zig)
            POKE_ELEMENT(TYPE_SFIXED64, GetRepeatedInt64, Fixed64, BitsOf)
            POKE_ELEMENT(TYPE_UINT32, GetRepeatedUInt32, Varint, BitsOf)
            POKE_ELEMENT(TYPE_FIXED32, GetRepeatedUInt32, Fixed32, BitsOf)
            POKE_ELEMENT(TYPE_UINT64, GetRepeatedUInt64, Varint, BitsOf)
            POKE_ELEMENT(TYPE_FIXED64, GetRepeatedUInt64, Fixed64, BitsOf)
            POKE_ELEMENT(TYPE_FLOAT, GetRepeatedFloat, Fixed32, BitsOf)
            POKE_ELEMENT(TYPE_DOUBLE, GetRepeatedDouble, Fixed64, BitsOf)
            POKE_ELEMENT(TYPE_BOOL, GetRepeatedBool, Varint, BitsOf)
            POKE_ELEMENT(TYPE_ENUM, GetRepeatedEnumValue, Varint, BitsOf)
#undef POKE_ELEMENT
            case FieldDescriptor::TYPE_STRING:
            case FieldDescriptor::TYPE_BYTES: {
                std::string scratch;
                mOut.Text(n, r->GetRepeatedStringReference(m, f.fd, i, &scratch));
                return;
            }
            case FieldDescriptor::TYPE_MESSAGE:
            case FieldDescriptor::TYPE_GROUP:
                Nested(f, r->GetRepeatedMessage(m, f.fd, i));
                return;
        }
    }

    void Nested(const FieldPlan& f, const Message& sub) {
        if (f.type == FieldDescriptor::TYPE_GROUP) {
            mOut.GroupTag(f.number, true);
            Write(sub, *f.sub);
            mOut.GroupTag(f.number, false);
            return;
        }
        const size_t lenPos = mOut.BeginNested(f.number);
        Write(sub, *f.sub);
        mOut.EndNested(lenPos);
    }

    ByteWriter& mOut;
};

}  // namespace

void ProtoEncoder::EncodeTo(const Message& msg, std::vector<uint8_t>& out, size_t headroom) {
    ENGINE_SLOT_STATIC(ProtoEncoder, EncodeTo, msg, out, headroom);
    const TypePlan& plan = PlanRegistry::ForMessage(msg);
    const size_t start = out.size() + headroom;
    // Fast path: libprotobuf's generated writer produces the bytes right where
    // they belong, which are then brought into the rules' form. The
    // field-by-field writer is the fallback for shapes that path cannot vouch for.
    if (std::endian::native == std::endian::little && plan.stockShape) {
        const size_t size = msg.ByteSizeLong();
        if (size <= static_cast<size_t>(INT32_MAX)) {
            if (!plan.needsWalk) {
                out.resize(start + size);
                msg.SerializeWithCachedSizesToArray(out.data() + start);
                return;
            }
            if (msg.IsInitialized()) {
                // Only drops to make: the result fits in the stock bytes' room.
                out.resize(start + size);
                uint8_t* const body = out.data() + start;
                msg.SerializeWithCachedSizesToArray(body);
                if (uint8_t* const end = CompactInPlace(plan, body, body + size, body)) {
                    out.resize(static_cast<size_t>(end - out.data()));
                    return;
                }
            } else {
                thread_local std::vector<uint8_t> stock;
                stock.resize(size);
                msg.SerializeWithCachedSizesToArray(stock.data());
                out.reserve(start + size + 16);  // room for a few required scalars added
                out.resize(start);
                bool done;
                {
                    ByteWriter writer(out);
                    done = ConformStock(msg, plan, stock.data(), stock.data() + size, writer);
                }
                if (done) {
                    return;
                }
            }
        }
    }
    out.resize(start);
    ByteWriter writer(out);
    PlannedWrite(writer).Write(msg, plan);
}

void ProtoEncoder::EncodeFieldByField(const Message& msg, std::vector<uint8_t>& out) {
    ENGINE_SLOT_STATIC(ProtoEncoder, EncodeFieldByField, msg, out);
    ByteWriter writer(out);
    PlannedWrite(writer).Write(msg, PlanRegistry::ForMessage(msg));
}

std::vector<uint8_t> ProtoEncoder::Encode(const Message& msg) {
    ENGINE_SLOT_STATIC(ProtoEncoder, Encode, msg);
    std::vector<uint8_t> out;
    EncodeTo(msg, out);
    return out;
}

}  // namespace poke
