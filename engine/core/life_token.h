// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

/// A small shared flag that says whether an engine object still lives.
///
/// The owner holds one token; every weak reference to the owner holds a copy. The owner marks
/// the token dead when it is destroyed, and the shared block is freed when the last copy goes.
/// Main-thread only: the count is not atomic, which keeps weak-reference checks a plain load.
class LifeToken {
  public:
    LifeToken() : block_(new Block) {}
    LifeToken(const LifeToken& o) : block_(o.block_) { retain(); }
    LifeToken(LifeToken&& o) noexcept : block_(o.block_) { o.block_ = nullptr; }
    LifeToken& operator=(LifeToken o) noexcept {
        Block* t = block_;
        block_ = o.block_;
        o.block_ = t;
        return *this;
    }
    ~LifeToken() { release(); }

    bool alive() const { return block_ != nullptr && block_->alive; }
    void kill() {
        if (block_) block_->alive = false;
    }

    /// A token that is never alive, for empty weak references (allocates nothing).
    static LifeToken none() { return LifeToken(nullptr); }

  private:
    struct Block {
        int refs = 1;
        bool alive = true;
    };
    explicit LifeToken(Block* b) : block_(b) {}
    void retain() {
        if (block_) ++block_->refs;
    }
    void release() {
        Block* b = block_;
        block_ = nullptr;
        if (b && --b->refs == 0) delete b;
    }
    Block* block_;
};

}  // namespace engine
