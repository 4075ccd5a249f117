#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/base/Resource.h"

namespace brimvale {

class Typeface;

/// A regular and a bold typeface. The resource is a small description that names their files, which are
/// opened only when text is first measured or drawn.
class Font : public Resource {
public:
    static constexpr std::string_view kExtension = ".font";

    /// Korean, English and Chinese.
    static constexpr std::string_view kMain = "Font/Main";
    static constexpr std::string_view kJapanese = "Font/Japanese";

    explicit Font(const std::filesystem::path& description);
    ~Font() override;

    static const Font& Main();

    /// In both weights.
    bool HasGlyph(char32_t character) const;

    Typeface& Face(bool bold) const { return bold ? *_bold : *_regular; }

private:
    std::unique_ptr<Typeface> _regular;
    std::unique_ptr<Typeface> _bold;
};

/// Throws a FatalError if a font or one of its files is missing, without opening them.
void CheckFonts();

} // namespace brimvale
