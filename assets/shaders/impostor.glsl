// Far figures as pictures of themselves, read pixel for pixel from the impostor sheet. Positions are in clip space.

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
