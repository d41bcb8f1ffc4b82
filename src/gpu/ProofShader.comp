#version 450
// Self-test of the Vulkan compute backend: data[i] = data[i] * 2 + 1 for the first `count` floats.

layout(local_size_x = 64, local_size_y = 1, local_size_z = 1) in;

layout(push_constant) uniform PC {
    uint count;
} pc;

layout(std430, set = 0, binding = 0) buffer Buf {
    float data[];
} buf;

void main()
{
    uint i = gl_GlobalInvocationID.x;
    if (i >= pc.count)
        return;
    buf.data[i] = buf.data[i] * 2.0 + 1.0;
}
