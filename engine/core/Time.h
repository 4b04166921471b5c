#pragma once
// Frame time as game code reads it. The frame loop advances it once a frame.
namespace tv {

class Time {
public:
    static float DeltaTime() { return dt_ * scale_; }
    static float UnscaledDeltaTime() { return dt_; }
    static float TimeScale() { return scale_; }
    static void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    static double ScaledTime() { return scaledTime_; }
    static double RealTime() { return realTime_; }
    static unsigned FrameCount() { return frame_; }

    // Called by the frame loop at the start of a frame with the real time since the last one.
    static void Advance(float realDelta) {
        dt_ = realDelta;
        realTime_ += realDelta;
        scaledTime_ += double(realDelta) * scale_;
        ++frame_;
    }
    static void Reset() {
        dt_ = 0;
        scale_ = 1;
        scaledTime_ = 0;
        realTime_ = 0;
        frame_ = 0;
    }

private:
    static inline float dt_ = 0;
    static inline float scale_ = 1;
    static inline double scaledTime_ = 0;
    static inline double realTime_ = 0;
    static inline unsigned frame_ = 0;
};

}  // namespace tv
