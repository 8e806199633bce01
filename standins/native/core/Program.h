/*
 * Gives native code one way to the program's memory, handle and token functions, and builds the
 * codec on top of them.
 */
#pragma once

#include "sdk/bridge/codec/Codec.h"

namespace native {

using velk::Block;
using velk::Handle;
using velk::List;
using velk::Maybe;
using velk::Text;
using velk::Token;

/// The functions that the program registered at its start.
struct Program {
    static void Allocate(std::int32_t size, Block* block);
    static void Deallocate(Block block);
    static Handle DrawHandle();
    // Waits until this thread has let go of the lock; the other calls go straight through.
    static void Release(Token token);

    template <typename T>
    static velk::ObjectRef<T> Refer(Handle handle)
    {
        return velk::ObjectRef<T>::HandleOnly(handle);
    }
};

using Codec = velk::Codec<Program>;

} // namespace native
