// The image decoder the screenshot test reads its PNG back with.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
