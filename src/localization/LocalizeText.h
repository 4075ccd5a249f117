#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "localization/ETextKey.h"
#include "localization/LocalizeInfo.h"

namespace brimvale {

class Text;

/// Keeps the text on its object in the current language and font.
class LocalizeText : public Component {
public:
    ETextKey textKey = ETextKey::None;

    /// Any key of the Localize table; when not empty it wins over textKey.
    std::string key;
    TextParameters paramters;

    void SetLocalizeInfo(ETextKey member, TextParameters parameters = {});

    /// Takes any key of the table in place of textKey. It leaves `key` alone, so a set one still wins.
    void SetLocalizeInfo(std::string_view name, TextParameters parameters = {});

    void SetParams(TextParameters parameters);
    void UpdateUi();

private:
    void Created() override;
    void Enabled() override { UpdateUi(); }
    std::string ShownKey() const;

    std::string _givenName; // stands in for textKey when it names no member
    Ref<Text> _tmpText;
};

} // namespace brimvale
