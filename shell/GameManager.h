#pragma once
// The application controller: level flow, completion, panels, haptics and the fader. Later
// features (library, power-ups, shapes, settings) add their fields and handlers here.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/Bitmap.h"

namespace tv {

class Image;
class CanvasGroup;

class GameManager : public BehaviourT<GameManager> {
public:
    static inline GameManager* Instance = nullptr;

    // --- level state
    std::string imgName;  // level on the board; empty on the menu
    Bitmap Texture;       // picture of the level being opened or played
    bool _canSave = false;
    bool _saveThumbnail = false;
    bool _levelCompleted = false;
    bool changeShape = false;
    std::string tmpCatName;
    bool WrongFillToggle = true;
    float touchLimitY = 0.17f;
    bool helpMover = false;
    bool _PowerExplosionFill = false, _PowerMagicFill = false, _PowerAutoFill = false,
         _PowerTimerFill = false;

    // --- layout objects
    ObjRef MainMenu, ColorsData, BackButton, ZoomBtns, SettingsButton, CustomSaveButtonGP;
    ObjRef LevelCompletePanel, LevelCompleteParticles, SavingText, DrawingColorPicker;
    ObjRef SettingsPanel, HelpPanel, TutorialsSeparatePanel;
    ObjRef LevelButtonContainer, NewLevelsContainer, MyWorkContainer_InProgress,
        MyWorkContainer_Completed;
    std::vector<ObjRef> allActivePowers;
    std::vector<std::string> FillSoundsFX;  // clip names
    ObjRef ColorBlastFXSquare, ColorBlastFXCircle, ColorBlastFXTriangle, ColorBlastFXPolygon;
    ObjRef Fader;

    // --- operations
    void levelComplete();
    void fillPixelsGrayScale();
    void DisableTimerFill();
    void DisarmPowers();
    void VibrationSmall();
    void VibrationMedium();
    void VibrationBig();
    void ShowFade();
    void HideFade();
    Task fadeOnOff(float alpha);
    void ShowMessage(const std::string& text);

    // Analytics name parts built from a level name.
    static std::string AnalyticsCore(const std::string& level);
    static std::string AnalyticsPrefix(const std::string& level);

    void Awake() override;
    void OnDestroy() override;
    void RemapRefs(const CloneMap& map) override;
};

}  // namespace tv
