// 分享链接: the model and its method in the page's address, so that a teacher can send a link with
// the model in it. The model text goes into `#m=`, deflated by the browser's own compression
// stream and written in URL-safe base64; each choice of the model's kind follows as key=word
// (`&method=twophase&bland=on`), readable as it stands. The part after # never reaches a server.

const FORMAT = 'deflate-raw';

function base64Url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

async function through(stream, bytes) {
  const piped = new Blob([bytes]).stream().pipeThrough(stream);
  return new Uint8Array(await new Response(piped).arrayBuffer());
}

// The address part for the text and the choices {key: word}.
export async function shareHash(text, choices) {
  const packed = await through(new CompressionStream(FORMAT), new TextEncoder().encode(text));
  const params = new URLSearchParams();
  params.set('m', base64Url(packed));
  for (const [key, word] of Object.entries(choices)) params.set(key, word);
  return `#${params.toString()}`;
}

// The text and the choices of an address's `#m=...`; null when it holds none, and an error when
// it holds one that cannot be read (cut short in a message, say).
export async function sharedModel(hash) {
  const params = new URLSearchParams(hash.replace(/^#/, ''));
  const packed = params.get('m');
  if (packed === null) return null;
  const bytes = await through(new DecompressionStream(FORMAT), fromBase64Url(packed));
  const text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  const choices = {};
  for (const [key, word] of params) if (key !== 'm') choices[key] = word;
  return { text, choices };
}
