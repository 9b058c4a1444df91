#include "platform/picture.hpp"

namespace sb {

std::string Picture::name() const {
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace sb
