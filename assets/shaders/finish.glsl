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

// Blends along an edge and never across it, from the pixel and its eight neighbours, read plainly and filtered by hand:
// a software rasteriser pays for every filtered read and every instruction. Where there is no edge the step shrinks to
// nothing, so painted detail stays sharp without a branch.
vec3 Smoothed(ivec2 at, vec3 center) {
    // The neighbours' rows and columns, those of the pixel itself at the edges of the picture.
    ivec2 low = max(at - 1, 0);
    ivec2 high = min(at + 1, textureSize(image, 0) - 1);
    vec3 east = At(ivec2(high.x, at.y)), west = At(ivec2(low.x, at.y));
    vec3 north = At(ivec2(at.x, high.y)), south = At(ivec2(at.x, low.y));
    vec3 northEast = At(high), northWest = At(ivec2(low.x, high.y));
    vec3 southEast = At(ivec2(high.x, low.y)), southWest = At(low);
    // How the means of the four pixels at each corner of this one differ across the two diagonals.
    float e = Brightness(east), w = Brightness(west), n = Brightness(north), s = Brightness(south);
    float rising = (e + n + Brightness(northEast) - w - s - Brightness(southWest)) * 0.25;
    float falling = (e + s + Brightness(southEast) - w - n - Brightness(northWest)) * 0.25;
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 share = abs(along) * (0.62 * inversesqrt(dot(along, along) + 0.012));
    // The mean of two bilinear reads, a step along the edge and a step back: the pixels on either side of this one
    // come in pairs, and of the corners the pair on the line of the step.
    vec3 corners = along.x * along.y >= 0.0 ? northEast + southWest : northWest + southEast;
    return mix(mix(center, (east + west) * 0.5, share.x), mix((north + south) * 0.5, corners * 0.5, share.x), share.y);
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
