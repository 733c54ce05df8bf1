/*
 * Makes a content from bytes in hand, which are hashed at once, or from a known digest and a
 * function that fetches them later.
 */
#include "programs/slingcart-assets/Content.h"

#include "engine/base/Crypto.h"

#include <memory>

// The class declares the digest first, so the bytes are hashed before they are moved away. Copies
// share one buffer.
Content::Content(std::string bytes)
    : m_digest(Crypto::Md5Hex(bytes)),
      m_fetch([shared = std::make_shared<std::string>(std::move(bytes))] { return *shared; }) {}

Content::Content(std::string digest, std::function<std::string()> fetch)
    : m_digest(std::move(digest)), m_fetch(std::move(fetch)) {}
