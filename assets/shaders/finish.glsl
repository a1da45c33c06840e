// The world's one full-screen pass: smoothed edges (with SMOOTH_EDGES), colour grade and vignette.

VARYING vec2 place;

#ifdef VERTEX

void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D image;
uniform mat4 grade;
uniform float vignette;
out vec4 pixel;

vec3 At(ivec2 at) {
    return texelFetch(image, at, 0).rgb;
}

float Brightness(vec3 color) {
    return dot(color, vec3(0.35, 0.5, 0.15));
}

// Blends along an edge and never across it, from the pixel and its four nearest neighbours, read plainly and filtered
// by hand: a software rasteriser pays for every read and every instruction, and the neighbours across the corners
// add more to the cost than to the look. Where there is no edge the step shrinks to nothing, so painted detail stays
// sharp without a branch.
vec3 Smoothed(ivec2 at, vec3 center) {
    // The neighbours' rows and columns, those of the pixel itself at the edges of the picture.
    ivec2 low = max(at - 1, 0);
    ivec2 high = min(at + 1, textureSize(image, 0) - 1);
    vec3 east = At(ivec2(high.x, at.y)), west = At(ivec2(low.x, at.y));
    vec3 north = At(ivec2(at.x, high.y)), south = At(ivec2(at.x, low.y));
    // How brightness changes across the pixel, downward and rightward: the edge runs square to that.
    vec2 along = vec2(Brightness(south) - Brightness(north), Brightness(east) - Brightness(west));
    vec2 share = abs(along) * (0.62 * inversesqrt(dot(along, along) + 0.012));
    // Along a level edge the pixel takes from its neighbours at the sides, along an upright one from those above and
    // below, and along a slanting one from all four.
    vec3 sides = (east + west) * 0.5, ends = (north + south) * 0.5;
    return mix(mix(center, sides, share.x), mix(ends, (sides + ends) * 0.5, share.x), share.y);
}

void main() {
    ivec2 at = ivec2(place * vec2(textureSize(image, 0)));
    vec3 color = At(at);
#ifdef SMOOTH_EDGES
    color = Smoothed(at, color);
#endif
    vec2 fromCenter = place - 0.5;
    float outward = 2.0 * dot(fromCenter, fromCenter);
    pixel = vec4((grade * vec4(color, 1.0)).rgb * (1.0 - vignette * outward * sqrt(outward)), 1.0);
}

#endif
