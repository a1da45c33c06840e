// Instances of a model. Light is worked out at the vertices, on display colours.
// Switches: FIGURE (joints come from a texture), LIT, LAMPS, TEXTURED, ABOVE_GROUND (what lies below y 0 is left out).

uniform vec4 fog;  // colour and density

float Haze(float depth) {
    float thickness = depth * fog.w;
    return 1.0 - exp2(-1.4427 * thickness * thickness);
}

VARYING vec4 surface;
#ifdef TEXTURED
VARYING vec3 uvAndDepth;
#endif
#ifdef ABOVE_GROUND
VARYING float height;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float joint;
layout(location = 5) in vec4 placementX;
layout(location = 6) in vec4 placementY;
layout(location = 7) in vec4 placementZ;
layout(location = 8) in vec4 tint;
layout(location = 9) in float firstJoint;
layout(location = 10) in vec2 crop;

uniform mat4 viewProjection;
uniform vec2 cropScale;  // with the instance's crop, from the screen's clip space to that of the impostor sheet
uniform highp sampler2D joints;
uniform vec3 toSun;
uniform vec3 sunlight;
uniform vec3 shade;
uniform vec3 groundLight;
uniform vec4 lampPlaces[MOST_LAMPS];  // position and 1 / range
uniform vec3 lampColors[MOST_LAMPS];

vec3 LightAt(vec3 point, vec3 facing) {
    vec3 ambient = mix(groundLight, shade, facing.y * 0.5 + 0.5);
    vec3 light = mix(ambient, sunlight, clamp(dot(facing, toSun), 0.0, 1.0));
#ifdef LAMPS
    for (int i = 0; i < MOST_LAMPS; ++i) {
        vec3 toLamp = (lampPlaces[i].xyz - point) * lampPlaces[i].w;
        float reach = max(1.0 - dot(toLamp, toLamp), 0.0);
        light += lampColors[i] * (reach * reach * max(dot(facing, normalize(toLamp)), 0.0));
    }
#endif
    return light;
}

void main() {
#ifdef FIGURE
    int slot = int(firstJoint + joint);
    ivec2 texel = ivec2((slot & (JOINTS_PER_ROW - 1)) * 3, slot >> JOINT_ROW_SHIFT);
    mat3x4 placement = mat3x4(texelFetch(joints, texel, 0), texelFetch(joints, texel + ivec2(1, 0), 0),
                              texelFetch(joints, texel + ivec2(2, 0), 0));
#else
    mat3x4 placement = mat3x4(placementX, placementY, placementZ);
#endif
    vec3 point = vec4(position, 1.0) * placement;
#ifdef ABOVE_GROUND
    height = point.y;
#endif
    gl_Position = viewProjection * vec4(point, 1.0);
    gl_Position.xy = gl_Position.xy * cropScale + crop * gl_Position.w;

    surface = color * tint;
#ifdef LIT
    surface.rgb *= LightAt(point, normalize(vec4(normal, 0.0) * placement));
#endif
#ifdef TEXTURED
    uvAndDepth = vec3(uv, gl_Position.w);
#else
    surface.rgb = mix(surface.rgb, fog.rgb, Haze(gl_Position.w)) * surface.a;
#endif
}

#else

uniform sampler2D image;
out vec4 pixel;

void main() {
#ifdef ABOVE_GROUND
    if (height < 0.0) discard;
#endif
#ifdef TEXTURED
    // Textured ground comes in triangles too large to take their fog from their corners.
    pixel = texture(image, uvAndDepth.xy) * vec4(surface.rgb, 1.0);
    pixel = vec4(mix(pixel.rgb, fog.rgb * pixel.a, Haze(uvAndDepth.z)), pixel.a) * surface.a;
#else
    pixel = surface;
#endif
}

#endif
