// Far figures as pictures of themselves, read pixel for pixel from an impostor sheet. Positions are in clip space,
// with the depth of an upright plane at the front of the figure, so that the depth buffer is written as for any
// triangle: a depth of each pixel of its own would make a software rasteriser shade every pixel before testing it.

VARYING vec2 place;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;

void main() {
    gl_Position = vec4(position, 1.0);
    place = uv;
}

#else

uniform sampler2D image;
out vec4 pixel;

void main() {
    pixel = texelFetch(image, ivec2(place), 0);
    if (pixel.a < 0.5) discard;
}

#endif
