#include "platform/draw_signature.hpp"

#include "platform/widgets.hpp"
#include "platform/world.hpp"

#include <string>
#include <type_traits>

namespace sb {
namespace {

// FNV-1a over the bytes of plain values and texts.
class Fingerprint {
public:
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) mix(p[i]);
    }
    void add(const std::string& text) {
        add(text.size());
        for (unsigned char c : text) mix(c);
    }
    std::uint64_t value() const { return hash_; }

private:
    void mix(unsigned char byte) { hash_ = (hash_ ^ byte) * 1099511628211ull; }
    std::uint64_t hash_ = 1469598103934665603ull;
};

void addComponent(Fingerprint& f, const Component& c) {
    f.add(c.enabled());
    if (auto* t = dynamic_cast<const Text*>(&c)) {
        f.add(t->text());
        f.add(t->color);
        f.add(t->fontSize);
        f.add(t->align);
        f.add(t->bold);
    } else if (auto* i = dynamic_cast<const Image*>(&c)) {
        f.add(i->picture());
        f.add(i->color);
        f.add(i->fillAmount);
        f.add(i->cornerRadius);
        f.add(i->preserveAspect);
    } else if (auto* b = dynamic_cast<const Button*>(&c)) {
        f.add(b->interactable);
        f.add(b->held);
    } else if (auto* t = dynamic_cast<const Toggle*>(&c)) {
        f.add(t->isOn());
        f.add(t->interactable);
    } else if (auto* d = dynamic_cast<const Dropdown*>(&c)) {
        f.add(d->value());
        f.add(d->expanded);
        for (auto& o : d->options) f.add(o);
    } else if (auto* in = dynamic_cast<const InputField*>(&c)) {
        f.add(in->text());
        f.add(in->composition);
        f.add(in->focused);
        f.add(in->secret);
    } else if (auto* s = dynamic_cast<const ScrollView*>(&c)) {
        f.add(s->scrollOffset());
    }
}

void addObject(Fingerprint& f, const Object& o) {
    if (!o.activeInHierarchy() || !o.alive()) return;
    f.add(&o);
    const Transform& t = o.transform();
    f.add(t.localPosition);
    f.add(t.localScale);
    f.add(t.localRotation);
    f.add(t.size);
    for (auto& c : o.components()) addComponent(f, *c);
    f.add(o.children().size());
    for (auto& child : o.children()) addObject(f, *child);
}

}  // namespace

std::uint64_t drawSignature(const World& world) {
    Fingerprint f;
    for (Object* root : world.roots()) addObject(f, *root);
    return f.value();
}

}  // namespace sb
