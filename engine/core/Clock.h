#pragma once

namespace engine {

// The frame clocks of one engine. Game time is scaled by timeScale; unscaled and
// real time are not. Clocks accumulate in double.
struct Clock {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  int frameCount = 0;
  int targetFrameRate = 30;
  // The desktop loop never feeds a longer step than this.
  float maximumDeltaTime = 1.f / 10.f;
};

// Static access to the current engine's clock, in the style game code expects.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  static int frameCount();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
