#ifndef MODBUSLUAPROMPTS_H
#define MODBUSLUAPROMPTS_H

#include "userprompts.h"

// The real message boxes, for the script tools opened without a seam.
inline UserPrompts *modbusLuaPrompts(UserPrompts *given)
{
    static MessageBoxPrompts real;
    return given ? given : &real;
}

#endif // MODBUSLUAPROMPTS_H
