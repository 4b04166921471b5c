#pragma once
// Pan, pinch, wheel and the zoom glides of the main camera; also where the camera sits for a
// new board. TextOpacity (0 fully zoomed out) drives the visibility of numbers and borders.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Camera;
class Image;

class PanZoom : public BehaviourT<PanZoom> {
public:
    static inline PanZoom* Instance = nullptr;

    Vec3 touchStart;
    float zoomOutMin = 1;
    float zoomOutMax = 8;
    float TextOpacity = 0;
    bool _canMove = false;
    Vec3 camStartPos;
    bool _zoomMax = false;
    bool _zoomMin = false;
    ObjRef ZoomInBtn, ZoomOutBtn;
    Ref<Image> SettingsIco, BackIco;
    float MinPosX = 0, MaxPosX = 0, MinPosY = 0, MaxPosY = 0;

    void GenDefaultPos();
    void Gen16x16();
    void Gen32x32();
    void Gen64x64();
    void ZoomMax();
    void ZoomMin();
    void zoom(float increment);
    void RecomputeTextOpacity();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Camera* Cam() const;
    void PullHome(float dt);
};

}  // namespace tv
