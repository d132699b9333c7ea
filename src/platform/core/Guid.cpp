/*
 * Fills a version 4 template from std::random_device: x becomes any hexadecimal digit, v one of 8,
 * 9, a and b.
 */
#include "platform/core/Guid.h"

#include <random>

std::string NewGuid() {
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'v') digit = "89ab"[entropy() % 4];
    }
    return guid;
}
