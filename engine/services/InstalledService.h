#pragma once

namespace engine {

// The slot behind each service's Current and Install: the installed implementation (not owned), or else
// the process's own instance of Local, made on first use.
template <class Service, class Local>
class InstalledService {
public:
    static Service& Current() {
        static Local local;
        return installed_ != nullptr ? *installed_ : local;
    }
    static void Install(Service* service) { installed_ = service; }

private:
    static inline Service* installed_ = nullptr;
};

}  // namespace engine
