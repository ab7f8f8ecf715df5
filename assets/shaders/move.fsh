// Scrolls a picture that repeats sideways; dx runs from 0 to 1.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float dx;

const float kLapsPerPeriod = 2.0;

void main() {
    // The picture holds two waves, so its middle half has all that there is and keeps clear of its edges.
    float x = 0.25 + mod(v_texCoord.x + dx * kLapsPerPeriod, 0.5);
    gl_FragColor = texture2D(u_texture, vec2(x, v_texCoord.y)) * v_color;
}
