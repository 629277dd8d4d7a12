// placeholder so the library has a translation unit until its files land
namespace utils {}
