// The checker library; filled by the checker's own sources.
namespace vetra {
int Version() { return 2005; }
}  // namespace vetra
