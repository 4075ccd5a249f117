#pragma once

#include <memory>
#include <optional>
#include <typeinfo>

#include "serialization/FieldContext.h"
#include "serialization/components/FlaggedSerializer.h"

namespace brimvale {

/// A marked record, held by value, in a std::optional or in a std::unique_ptr. After the flag come the count
/// of inheritance indices and the indices, then for each level of the hierarchy a field count and the fields,
/// each behind its id. Indices and levels both run from the top-most base down.
class ClassSerializer : public FlaggedSerializer<ClassSerializer> {
    template <class T>
    struct Pointee : std::type_identity<T> {};
    template <class T>
    struct Pointee<std::unique_ptr<T>> : std::type_identity<T> {};

public:
    template <class T>
    static constexpr bool HasSerializeClass = RecordMarks::Marked<T>;

    template <class T>
    static constexpr bool Accepts =
        HasSerializeClass<TypeHelper::WithoutOptional<T>> || HasSerializeClass<typename Pointee<T>::type>;

    /// -1 when the base does not name the derived type.
    template <class Base, class Derived>
    static constexpr int GetInheritanceIndex() {
        int found = -1;
        RecordMarks::ForEachInheritance<Base>([&]<class Named>(std::type_identity<Named>, int index) {
            if (found < 0 && std::is_same_v<Named, Derived>) found = index;
        });
        return found;
    }

    template <class Base>
    static const std::type_info* GetInheritanceType(int inheritanceIndex) {
        const std::type_info* found = nullptr;
        RecordMarks::ForEachInheritance<Base>([&]<class Named>(std::type_identity<Named>, int index) {
            if (!found && index == inheritanceIndex) found = &typeid(Named);
        });
        return found;
    }

    template <class T>
    static void WriteContent(ByteWriter& writer, const T& record) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(record) != typeid(T)) return WriteAsDerived(writer, record);
        }
        WriteIndices<T>(writer, 0);
        WriteLevels(writer, record);
    }

    template <class Holder>
    static Holder ReadContent(ByteReader& reader) {
        return Descend<Holder, RecordMarks::RootOf<typename Pointee<Holder>::type>>(reader,
                                                                                    reader.ReadByte());
    }

private:
    template <class T>
    static void WriteAsDerived(ByteWriter& writer, const T& record) {
        bool written = false;
        RecordMarks::ForEachInheritance<T>([&]<class Derived>(std::type_identity<Derived>, int) {
            const auto* derived = dynamic_cast<const Derived*>(&record);
            if (derived && !std::exchange(written, true)) WriteContent(writer, *derived);
        });
        if (!written) FailUnnamedDerived(typeid(T), typeid(record));
    }

    template <class Level>
    static void WriteIndices(ByteWriter& writer, int levelsBelow) {
        if constexpr (RecordMarks::HasBase<Level>) {
            using Base = RecordMarks::BaseOf<Level>;
            const int index = GetInheritanceIndex<Base, Level>();
            if (index < 0) FailUnnamedDerived(typeid(Base), typeid(Level));
            WriteIndices<Base>(writer, levelsBelow + 1);
            writer.Write(static_cast<std::uint8_t>(index));
        } else {
            writer.Write(static_cast<std::uint8_t>(levelsBelow));
        }
    }

    template <class Level>
    static void WriteLevels(ByteWriter& writer, const Level& record) {
        if constexpr (RecordMarks::HasBase<Level>) WriteLevels<RecordMarks::BaseOf<Level>>(writer, record);
        WriteFields(writer, FieldContext::LoadFields<Level>(), &record);
    }

    /// Follows the block's inheritance indices to the type that was written.
    template <class Holder, class Level>
    static Holder Descend(ByteReader& reader, int indicesLeft) {
        if (indicesLeft == 0) return Create<Holder, Level>(reader);
        const int wanted = reader.ReadByte();
        std::optional<Holder> record;
        RecordMarks::ForEachInheritance<Level>([&]<class Derived>(std::type_identity<Derived>, int index) {
            if (!record && index == wanted) record.emplace(Descend<Holder, Derived>(reader, indicesLeft - 1));
        });
        if (!record) FailUnknownIndex(typeid(Level), wanted);
        return std::move(*record);
    }

    template <class Holder, class Stored>
    static Holder Create([[maybe_unused]] ByteReader& reader) {
        if constexpr (std::is_same_v<Holder, Stored>) {
            Stored record{};
            if (ReadLevels(reader, record)) FailLeftOver(reader);
            return record;
        } else if constexpr (!std::is_abstract_v<Stored> &&
                             std::is_convertible_v<std::unique_ptr<Stored>, Holder>) {
            using Declared = typename Holder::element_type;
            static_assert(std::is_same_v<Declared, Stored> || std::has_virtual_destructor_v<Declared>);
            return std::make_unique<Stored>(Create<Stored, Stored>(reader));
        } else {
            FailInvalidCast(typeid(Stored), typeid(Holder));
        }
    }

    /// False once the block has ended; the levels below then keep their defaults.
    template <class Level>
    static bool ReadLevels(ByteReader& reader, Level& record) {
        if constexpr (RecordMarks::HasBase<Level>) {
            if (!ReadLevels<RecordMarks::BaseOf<Level>>(reader, record)) return false;
        }
        ReadFields(reader, FieldContext::LoadFields<Level>(), &record);
        return reader.Remaining() > 0;
    }

    static void WriteFields(ByteWriter& writer, const FieldContext::RecordFields& level, const void* record);
    static void ReadFields(ByteReader& reader, const FieldContext::RecordFields& level, void* record);

    [[noreturn]] static void FailUnnamedDerived(const std::type_info& base, const std::type_info& derived);
    [[noreturn]] static void FailUnknownIndex(const std::type_info& base, int index);
    [[noreturn]] static void FailInvalidCast(const std::type_info& stored, const std::type_info& declared);
    [[noreturn]] static void FailLeftOver(const ByteReader& reader);
};

} // namespace brimvale
