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

    /// Sets textKey to the member of that name and leaves `key` alone. A name that is no member becomes
    /// `key`.
    void SetLocalizeInfo(std::string_view name, TextParameters parameters = {});

    void SetParams(TextParameters parameters);
    void UpdateUi();

private:
    void Created() override;
    void Enabled() override { UpdateUi(); }

    Ref<Text> _tmpText;
};

} // namespace brimvale
