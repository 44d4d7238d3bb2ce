/*
 * Builds the JSON value through mOpen, the stack of open containers, and mMember, the slot named
 * by the latest key. open() pushes a container, close() pops it, and place() puts each value at
 * the root, at the end of an array or in that slot. At the depth limit a null goes in instead, and
 * mSkipped counts nested levels until the matching closes bring it back to zero; add() and key()
 * ignore everything meanwhile.
 */
#include "platform/ShallowJsonBuilder.h"

bool ShallowJsonBuilder::key(std::string& name)
{
    if (mSkipped == 0)
        mMember = &(*mOpen.back())[name];
    return true;
}

bool ShallowJsonBuilder::add(nlohmann::json value)
{
    if (mSkipped == 0)
        place(std::move(value));
    return true;
}

bool ShallowJsonBuilder::open(nlohmann::json container)
{
    if (mSkipped > 0) {
        ++mSkipped;
    } else if (static_cast<int>(mOpen.size()) >= mMaxDepth) {
        place(nullptr);
        ++mCut;
        mSkipped = 1;
    } else {
        mOpen.push_back(place(std::move(container)));
    }
    return true;
}

bool ShallowJsonBuilder::close()
{
    if (mSkipped > 0)
        --mSkipped;
    else
        mOpen.pop_back();
    return true;
}

// Pointers into an open container stay valid: nothing is added to it while
// a value inside it is open.
nlohmann::json* ShallowJsonBuilder::place(nlohmann::json value)
{
    if (mOpen.empty()) {
        mRoot = std::move(value);
        return &mRoot;
    }
    nlohmann::json& container = *mOpen.back();
    if (container.is_array()) {
        container.push_back(std::move(value));
        return &container.back();
    }
    *mMember = std::move(value);
    return mMember;
}
