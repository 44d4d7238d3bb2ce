/*
 * Checks that System::privateMemory agrees with the kernel's RssAnon to within 10 percent, and
 * grows by roughly 64 MiB once that much memory is allocated and written.
 */
#include "platform/System.h"

#include "platform/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

TEST(System, PrivateMemoryIsWhatTheKernelCountsAsOursAndFollowsOurAllocations)
{
    const double kernel = rssAnonBytes();
    ASSERT_GT(kernel, 0) << "no RssAnon in /proc/self/status";
    const double before = System::privateMemory();
    EXPECT_NEAR(before, kernel, kernel * 0.1);

    // 64 MiB of our own pages, every one touched, come on top.
    constexpr std::size_t size = 64u << 20;
    auto block = std::make_unique<char[]>(size);
    // Writing every byte makes each page resident; untouched pages would not count.
    std::memset(block.get(), 1, size);
    const double grown = System::privateMemory() - before;
    EXPECT_GT(grown, 0.95 * size);
    // The margins allow for other allocations made meanwhile.
    EXPECT_LT(grown, 1.5 * size);
    EXPECT_EQ(block[size - 1], 1);
}
