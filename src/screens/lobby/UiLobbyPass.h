#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "popups/UiDepthPopup.h"

namespace brimvale {

class Button;
class LocalizeText;
class PassCategoryInfo;
class UiLobbyPassCell;

/// The pass panel: one tab for each category, and a cell for each of its steps.
class UiLobbyPass : public UiDepthPopup {
public:
    std::string cellTemplate;
    Ref<SceneObject> content;
    Ref<Button> btnNormal;
    Ref<Button> btnHard;
    Ref<SceneObject> goNormal;
    Ref<SceneObject> goHard;
    std::vector<Ref<Button>> btnClose;
    Ref<LocalizeText> localizeDesc;
    /// Covers the premium side while it is closed.
    Ref<SceneObject> pass;

    Ref<PassCategoryInfo> CurrentCategory;
    std::vector<Ref<UiLobbyPassCell>> cells;

    void Initialize();
    void Dispose();
    void OnClickNormal() { ChangeCategory("normal"); }
    void OnClickHard() { ChangeCategory("hard"); }
    void ChangeCategory(std::string_view category);
    void InitializeCategory(std::string_view category);

private:
    void Created() override { Initialize(); }
    void Enabled() override;
    void Destroyed() override { Dispose(); }
    void DisposeCategory();
};

} // namespace brimvale
