/*
 * Links and runs both routines; without arguments the exit code is 2.
 */
#include <cstdint>

uint64_t CountSetOf(const int32_t* values);
uint64_t FirstOfAll(const int32_t* values);

int main(int argc, char**) {
    int32_t values[64] = {argc};
    return static_cast<int>(CountSetOf(values) + FirstOfAll(values));
}
