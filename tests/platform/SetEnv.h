#pragma once

#include <cstdlib>

// Sets the environment variable, or removes it when `value` is null.
inline void setOrUnsetEnv(const char* name, const char* value)
{
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}
