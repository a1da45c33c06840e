// Unlit triangles: the interface, sprites, text, shadows and particles. All colours are multiplied by their alpha.

VARYING vec2 place;
VARYING vec4 tint;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;
uniform float rowShare;  // of an image that has grown, the part that coordinates 0 to 1 span

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    place = uv * vec2(1.0, rowShare);
    tint = color;
}

#else

uniform sampler2D image;
out vec4 pixel;

void main() {
    pixel = texture(image, place) * tint;
}

#endif
