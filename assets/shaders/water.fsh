// Light that drifts over a wet cell. dx and dy each run from 0 to 1, and the pattern repeats from cell to cell.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_frame;
uniform float dx;
uniform float dy;

const float kTurn = 6.2831853;

void main() {
    vec2 place = (v_texCoord - u_frame.xy) / u_frame.zw;
    float across = sin(kTurn * (place.x + dx) + 1.2 * sin(kTurn * (place.y + dy)));
    float along = sin(kTurn * (place.y - dy) + 1.2 * sin(kTurn * (place.x - dx)));
    float light = 0.22 * smoothstep(0.2, 1.0, across * along);
    vec4 water = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(mix(water.rgb, vec3(water.a), light), water.a) * v_color;
}
