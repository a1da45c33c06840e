// The world's one full-screen pass: smoothed edges (with SMOOTH_EDGES), colour grade and vignette.

VARYING vec2 place;

#ifdef VERTEX

void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D image;
uniform vec2 texel;
uniform mat4 grade;
uniform float vignette;
out vec4 pixel;

vec3 At(vec2 offset) {
    return texture(image, place + offset * texel).rgb;
}

float Brightness(vec2 offset) {
    return dot(At(offset), vec3(0.35, 0.5, 0.15));
}

// Blends along an edge and never across it. Where there is no edge the step shrinks to nothing, so painted detail
// stays sharp without a branch.
vec3 Smoothed() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 stride = along * (0.62 * inversesqrt(dot(along, along) + 0.012));
    return (At(stride) + At(-stride)) * 0.5;
}

void main() {
#ifdef SMOOTH_EDGES
    vec3 color = Smoothed();
#else
    vec3 color = At(vec2(0.0));
#endif
    vec2 fromCenter = place - 0.5;
    float outward = 2.0 * dot(fromCenter, fromCenter);
    pixel = vec4((grade * vec4(color, 1.0)).rgb * (1.0 - vignette * outward * sqrt(outward)), 1.0);
}

#endif
