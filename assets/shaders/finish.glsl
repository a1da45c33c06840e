// The world's one full-screen pass: smoothed edges (with SMOOTH_EDGES), colour grade and vignette.

VARYING vec2 place;
// The same for every pixel, handed on by the vertex stage: a software rasteriser reads a uniform again for every block
// of pixels, and what comes flat from the vertices once for the triangle.
flat VARYING mat3 toGraded;
flat VARYING vec3 lift;

uniform sampler2D image;
uniform mat4 grade;

#ifdef VERTEX

void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
    toGraded = mat3(grade);
    lift = grade[3].rgb;
}

#else

uniform float vignette;
out vec4 pixel;

// The picture is read pixel for pixel, without filtering, and its edge repeats beyond it: a read at a fixed offset
// costs a software rasteriser less than one at a place worked out in the shader.
#define AT(x, y) textureOffset(image, place, ivec2(x, y)).rgb

float Brightness(vec3 color) {
    return dot(color, vec3(0.35, 0.5, 0.15));
}

// Blends along an edge and never across it, from the pixel and its four nearest neighbours: a software rasteriser
// pays for every read and every instruction, and the neighbours across the corners add more to the cost than to the
// look. Where there is no edge the step shrinks to nothing, so painted detail stays sharp without a branch: a software
// rasteriser runs both sides of one.
vec3 Smoothed(vec3 center) {
    vec3 east = AT(1, 0), west = AT(-1, 0), north = AT(0, 1), south = AT(0, -1);
    // How brightness changes across the pixel, downward and rightward: the edge runs square to that. Brightness is
    // linear, so it is taken of the differences.
    vec2 along = vec2(Brightness(south - north), Brightness(east - west));
    vec2 share = abs(along) * (0.62 * inversesqrt(dot(along, along) + 0.012));
    // Along a level edge the pixel takes from its neighbours at the sides, along an upright one from those above and
    // below, and along a slanting one from all four.
    vec3 sides = (east + west) * 0.5, ends = (north + south) * 0.5;
    return mix(mix(center, sides, share.x), mix(ends, (sides + ends) * 0.5, share.x), share.y);
}

void main() {
    vec3 color = texture(image, place).rgb;
#ifdef SMOOTH_EDGES
    color = Smoothed(color);
#endif
    vec2 fromCenter = place - 0.5;
    float outward = 2.0 * dot(fromCenter, fromCenter);
    pixel = vec4((toGraded * color + lift) * (1.0 - vignette * outward * sqrt(outward)), 1.0);
}

#endif
