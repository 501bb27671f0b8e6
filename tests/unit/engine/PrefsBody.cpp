#include <string>

// The self-checking body of the crash test's values: about 150 KB, different for every n.
std::string Body(long n) {
    std::string body(150 * 1024 + static_cast<std::size_t>(n % 977), 'a');
    for (std::size_t i = 0; i < body.size(); i += 64) body[i] = static_cast<char>('a' + (n + static_cast<long>(i)) % 26);
    return body;
}
