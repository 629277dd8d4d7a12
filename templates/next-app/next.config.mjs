// @ts-check

/** @type {import("next").NextConfig} */
const nextConfig = {
  // The generated pages link to directory addresses ("/shop/team/").
  trailingSlash: true,
}

export default nextConfig
