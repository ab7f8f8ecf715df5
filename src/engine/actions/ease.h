#pragma once

/// Curves that map progress from 0 to 1 on to eased progress, which also starts at 0 and ends at 1.
namespace engine::curve {

float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
float sineInOut(float t);
/// The back curves overshoot a little at the end that they name.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticOut(float t);
float bounceOut(float t);

}  // namespace engine::curve
