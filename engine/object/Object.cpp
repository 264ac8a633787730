#include "engine/object/Object.h"

#include <cstddef>
#include <new>

namespace engine {

namespace {

// The freed token blocks of one thread, each linking to the next. A scene load makes a token for
// each of its objects and components and its teardown frees them all: reused from here, they cost
// neither a trip through malloc nor a part in merging its free lists on the next large request.
struct FreeBlocks {
    void* head = nullptr;
    bool closed = false;  // the thread is ending: blocks go straight back to malloc
};
thread_local FreeBlocks freeBlocks;

// Hands the list back to malloc when its thread ends.
struct FreeBlocksOwner {
    ~FreeBlocksOwner() {
        while (void* block = freeBlocks.head) {
            freeBlocks.head = *static_cast<void**>(block);
            ::operator delete(block);
        }
        freeBlocks.closed = true;
    }
};

FreeBlocks& Blocks() {
    thread_local FreeBlocksOwner owner;
    return freeBlocks;
}

template <class T>
struct TokenAllocator {
    using value_type = T;

    TokenAllocator() = default;
    template <class U>
    TokenAllocator(const TokenAllocator<U>&) {}

    // Only the token's shared block is made through this allocator, so every block has one size.
    T* allocate(std::size_t n) {
        static_assert(sizeof(T) >= sizeof(void*), "a free block holds the link to the next");
        FreeBlocks& blocks = Blocks();
        if (n == 1 && blocks.head) {
            void* block = blocks.head;
            blocks.head = *static_cast<void**>(block);
            return static_cast<T*>(block);
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        FreeBlocks& blocks = Blocks();
        if (n != 1 || blocks.closed) return ::operator delete(p);
        *reinterpret_cast<void**>(p) = blocks.head;
        blocks.head = p;
    }
    template <class U>
    bool operator==(const TokenAllocator<U>&) const {
        return true;
    }
};

}  // namespace

std::shared_ptr<LifeToken> MakeLifeToken() {
    return std::allocate_shared<LifeToken>(TokenAllocator<LifeToken>());
}

}  // namespace engine
