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

// The picture between the pixel and its neighbours, at an offset of at most one pixel, filtered by hand: a software
// rasteriser pays far more for a filtered read than for a plain one.
vec3 Between(vec3 center, vec3 across, vec3 upright, vec3 diagonal, vec2 offset) {
    vec2 share = abs(offset);
    return mix(mix(center, across, share.x), mix(upright, diagonal, share.x), share.y);
}

// Blends along an edge and never across it, from the pixel and its eight neighbours. Where there is no edge the step
// shrinks to nothing, so painted detail stays sharp without a branch.
vec3 Smoothed(ivec2 at, vec3 center) {
    // The neighbours' rows and columns, those of the pixel itself at the edges of the picture.
    ivec2 low = max(at - 1, 0);
    ivec2 high = min(at + 1, textureSize(image, 0) - 1);
    vec3 east = At(ivec2(high.x, at.y)), west = At(ivec2(low.x, at.y));
    vec3 north = At(ivec2(at.x, high.y)), south = At(ivec2(at.x, low.y));
    vec3 northEast = At(high), northWest = At(ivec2(low.x, high.y));
    vec3 southEast = At(ivec2(high.x, low.y)), southWest = At(low);
    // The four corners of the pixel, each the mean of the four pixels that meet there.
    float c = Brightness(center);
    float upRight = (c + Brightness(east) + Brightness(north) + Brightness(northEast)) * 0.25;
    float downLeft = (c + Brightness(west) + Brightness(south) + Brightness(southWest)) * 0.25;
    float downRight = (c + Brightness(east) + Brightness(south) + Brightness(southEast)) * 0.25;
    float upLeft = (c + Brightness(west) + Brightness(north) + Brightness(northWest)) * 0.25;
    float rising = upRight - downLeft;
    float falling = downRight - upLeft;
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 stride = along * (0.62 * inversesqrt(dot(along, along) + 0.012));
    // The same reads on the two sides, mirrored: where the stride goes right, the other goes left.
    bvec2 forward = greaterThanEqual(stride, vec2(0.0));
    vec3 ahead = Between(center, forward.x ? east : west, forward.y ? north : south,
                         forward.x ? (forward.y ? northEast : southEast) : (forward.y ? northWest : southWest), stride);
    vec3 behind = Between(center, forward.x ? west : east, forward.y ? south : north,
                          forward.x ? (forward.y ? southWest : northWest) : (forward.y ? southEast : northEast), stride);
    return (ahead + behind) * 0.5;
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
