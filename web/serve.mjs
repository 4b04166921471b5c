// A small static server for the built site:
// `node web/serve.mjs ROOT PORT [PREFIX=DIR ...] [--max-age=SECONDS]`.
// Each PREFIX=DIR serves DIR under /PREFIX/ as well (the tests' automation scripts). Listens on
// 127.0.0.1 only. Files are sent as they are, with the types a browser needs for WebAssembly
// and the manifest. Each answer must be checked again (no-cache), so a rebuilt page is seen at
// once; --max-age lets the browser keep files that long instead, as many static hosts do.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";

const [root, port = "8080", ...rest] = process.argv.slice(2);
const maxAge = rest.find((a) => a.startsWith("--max-age="));
const caching = maxAge ? `max-age=${Number(maxAge.slice(10))}` : "no-cache";
const mounts = rest.filter((a) => a !== maxAge);
if (!root) {
  console.error("usage: node web/serve.mjs ROOT PORT [PREFIX=DIR ...] [--max-age=SECONDS]");
  process.exit(2);
}
const folders = [["", resolve(root)]];
for (const mount of mounts) {
  const [prefix, dir] = mount.split("=");
  folders.unshift([`/${prefix}`, resolve(dir)]);
}
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".jpg": "image/jpeg",
  ".txt": "text/plain; charset=utf-8", ".tvs": "text/plain; charset=utf-8",
};

function fileFor(urlPath) {
  for (const [prefix, dir] of folders) {
    if (prefix && !urlPath.startsWith(prefix + "/")) continue;
    const rest = normalize(decodeURIComponent(urlPath.slice(prefix.length)));
    const path = join(dir, rest.endsWith("/") ? rest + "index.html" : rest);
    // Nothing outside the served folders, whatever the address says.
    if (path !== dir && !path.startsWith(dir + sep)) return null;
    try {
      if (statSync(path).isFile()) return path;
    } catch {}
    if (prefix) continue;
  }
  return null;
}

createServer((request, response) => {
  let path = null;
  try {
    path = fileFor(new URL(request.url, "http://x").pathname);
  } catch {}
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405).end();
    return;
  }
  if (!path) {
    response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
    return;
  }
  const size = statSync(path).size;
  response.writeHead(200, {
    "Content-Type": types[extname(path)] || "application/octet-stream",
    "Content-Length": size,
    "Cache-Control": caching,
  });
  if (request.method === "HEAD") response.end();
  else createReadStream(path).pipe(response);
}).listen(Number(port), "127.0.0.1", () => {
  console.log(`serving ${resolve(root)} on http://127.0.0.1:${port}/`);
});
