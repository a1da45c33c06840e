// Far figures as pictures of themselves, read pixel for pixel from the impostor sheet with the depth of each pixel.
// Positions are in clip space; z is how much deeper in the depth buffer the figure stands than when it was painted.

VARYING vec2 place;
flat VARYING float deeper;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;

void main() {
    gl_Position = vec4(position.xy, 0.0, 1.0);
    place = uv;
    deeper = position.z;
}

#else

uniform sampler2D image;
uniform highp sampler2D depths;
out vec4 pixel;

void main() {
    ivec2 at = ivec2(place);
    pixel = texelFetch(image, at, 0);
    if (pixel.a < 0.5) discard;
    gl_FragDepth = texelFetch(depths, at, 0).r + deeper;
}

#endif
