#pragma once

#include <string_view>
#include <tuple>

/// Lists a record's stored fields in order. The JSON files, the table sources and the object serializer all
/// work from this one list:
///
///     struct ItemData {
///         std::string k;
///         std::int64_t v = 0;
///         BRIMVALE_FIELDS(ItemData, k, v)
///     };
#define BRIMVALE_FIELDS(Record, ...)                                                       \
    [[maybe_unused]] static constexpr std::string_view kRecordName = #Record;              \
    static constexpr auto Fields() {                                                       \
        return std::make_tuple(BRIMVALE_RESCAN(BRIMVALE_EACH_FIELD(Record, __VA_ARGS__))); \
    }

// The preprocessor cannot recurse, so each rescan expands one more field.
#define BRIMVALE_EACH_FIELD(Record, name, ...)  \
    ::brimvale::MakeField(#name, &Record::name) \
        __VA_OPT__(, BRIMVALE_NEXT_FIELD BRIMVALE_CALL(Record, __VA_ARGS__))
#define BRIMVALE_NEXT_FIELD() BRIMVALE_EACH_FIELD
#define BRIMVALE_CALL ()
#define BRIMVALE_RESCAN(...) \
    BRIMVALE_RESCAN_4(BRIMVALE_RESCAN_4(BRIMVALE_RESCAN_4(BRIMVALE_RESCAN_4(__VA_ARGS__))))
#define BRIMVALE_RESCAN_4(...) BRIMVALE_RESCAN_2(BRIMVALE_RESCAN_2(BRIMVALE_RESCAN_2(__VA_ARGS__)))
#define BRIMVALE_RESCAN_2(...) BRIMVALE_RESCAN_1(BRIMVALE_RESCAN_1(__VA_ARGS__))
#define BRIMVALE_RESCAN_1(...) __VA_ARGS__

namespace brimvale {

template <class Owner, class T>
struct Field {
    using Type = T;
    std::string_view name;
    T Owner::*member;
};

template <class Owner, class T>
constexpr Field<Owner, T> MakeField(std::string_view name, T Owner::*member) {
    return {name, member};
}

template <class T>
concept Record = requires {
    T::Fields();
};

/// Calls visit(name, value) for each of the record's fields, in order.
template <class R, class Visitor>
void ForEachField(R& record, Visitor&& visit) {
    std::apply([&](auto... field) { (visit(field.name, record.*field.member), ...); }, R::Fields());
}

} // namespace brimvale
