/*
 * Looks the object up anew through Runtime::current() on every call.
 */
#include "platform/NativeApplication.h"

#include "platform/Runtime.h"

NativeApplication& NativeApplication::nativeApplication()
{
    return Runtime::current().application();
}
