#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// A move-only callable wrapper that keeps small callables (a few pointers and floats) inside itself, so
// that tween records can be pooled and reused without a heap allocation per tween. Larger callables fall
// back to the heap. Empty by default; calling an empty one is a no-op returning R{}.
template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    // Wraps any callable taking Args... and returning something convertible to R.
    template <
        class F, class D = std::decay_t<F>,
        class = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& f) {
        Assign(std::forward<F>(f));
    }

    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    // Destroys the held callable; the wrapper becomes empty.
    void Reset() {
        if (manage_) manage_(Op::Destroy, this, nullptr);
        invoke_ = nullptr;
        manage_ = nullptr;
    }

    // True when a callable is held.
    explicit operator bool() const { return invoke_ != nullptr; }

    // Calls the held callable; an empty wrapper returns R{}.
    R operator()(Args... args) const {
        if (!invoke_) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return invoke_(const_cast<InlineFunction*>(this), std::forward<Args>(args)...);
    }

private:
    enum class Op { Destroy, Move };
    using Invoke = R (*)(InlineFunction*, Args&&...);
    using Manage = void (*)(Op, InlineFunction*, InlineFunction*);

    template <class D>
    static constexpr bool kFitsInline =
        sizeof(D) <= Capacity &&
        alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    template <class F>
    void Assign(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (kFitsInline<D>) {
            new (storage_) D(std::forward<F>(f));
            invoke_ = [](InlineFunction* self, Args&&... args) -> R {
                return (*std::launder(reinterpret_cast<D*>(self->storage_)))(std::forward<Args>(args)...);
            };
            manage_ = [](Op op, InlineFunction* self, InlineFunction* to) {
                D* held = std::launder(reinterpret_cast<D*>(self->storage_));
                if (op == Op::Move) new (to->storage_) D(std::move(*held));
                held->~D();
            };
        } else {
            *reinterpret_cast<D**>(storage_) = new D(std::forward<F>(f));
            invoke_ = [](InlineFunction* self, Args&&... args) -> R {
                return (**reinterpret_cast<D**>(self->storage_))(std::forward<Args>(args)...);
            };
            manage_ = [](Op op, InlineFunction* self, InlineFunction* to) {
                D** held = reinterpret_cast<D**>(self->storage_);
                if (op == Op::Move) {
                    *reinterpret_cast<D**>(to->storage_) = *held;
                } else {
                    delete *held;
                }
            };
        }
    }

    void MoveFrom(InlineFunction& other) {
        if (!other.invoke_) return;
        other.manage_(Op::Move, &other, this);
        invoke_ = other.invoke_;
        manage_ = other.manage_;
        other.invoke_ = nullptr;
        other.manage_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[Capacity];
    Invoke invoke_ = nullptr;
    Manage manage_ = nullptr;
};

}  // namespace engine
